#include "book/findinbook.h"

#include "book/bookviewer.h"
#include "book/reading.h"
#include "platform/prompts.h"

#include "platform/objectnames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kOpenHexagram = QStringLiteral("Najít v otevřeném hexagramu");
const QString kNextInOpenHexagram = QStringLiteral("Najít další v otevřeném hexagramu");
const QString kNotFound = QStringLiteral("Zadaný text nebyl nalezen.");

// The client width the window is laid out for; the scale at creation is measured against it.
constexpr int kDesignedClientWidth = 354;

// The viewer keeps a line break as one character; the search runs on the text in that form, so
// that a position found in it is a position in the viewer.
QString inViewerForm(const QString &joined)
{
    QString text = joined;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

} // namespace

QPoint defaultFindInBookPlace(const MainWindowMeasures &main)
{
    return QPoint(9, static_cast<int>(main.height * 0.56333));
}

int findWindowScalePercent(int clientWidth)
{
    return static_cast<int>(clientWidth * 0.2824858757);
}

FindInBook::FindInBook(Prompts &prompts, const BookText *book, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_prompts(prompts)
    , m_book(book)
{
    setObjectName(QStringLiteral("TForm9"));
    setWindowTitle(QStringLiteral("Najít v Knize proměn"));
    createControls();
    scaleAtCreation();

    connect(m_phrase, &QLineEdit::textChanged, this, &FindInBook::phraseEdited);
    connect(m_fromStart, &QPushButton::clicked, this, &FindInBook::searchFromStart);
    connect(m_nextHexagram, &QPushButton::clicked, this, &FindInBook::searchNextHexagram);
    connect(m_openHexagram, &QPushButton::clicked, this, &FindInBook::searchOpenHexagram);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void FindInBook::createControls()
{
    auto *label = named(new QLabel(QStringLiteral("Najít text:"), this), "Label1");
    // Ctrl+C, Ctrl+X and Ctrl+V act in the line edit itself, before any shortcut of the program.
    m_phrase = named(new QLineEdit(this), "Edit1");
    label->setBuddy(m_phrase);
    m_matchCase = named(new QCheckBox(QStringLiteral("Rozlišovat malá a VELKÁ písmena"), this), "CheckBox1");
    m_wholeWords = named(new QCheckBox(QStringLiteral("Pouze celá slova"), this), "CheckBox2");
    m_fromStart = named(new QPushButton(QStringLiteral("Hledat od začátku"), this), "Button1");
    m_nextHexagram = named(new QPushButton(QStringLiteral("Najít v dalším hexagramu"), this), "Button3");
    m_openHexagram = named(new QPushButton(kOpenHexagram, this), "Button2");
    m_close = named(new QPushButton(QStringLiteral("Zavřít"), this), "Button4");
    for (QPushButton *button : {m_fromStart, m_nextHexagram, m_openHexagram})
        button->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_phrase);
    layout->addWidget(m_matchCase);
    layout->addWidget(m_wholeWords);
    layout->addSpacing(6);
    for (QPushButton *button : {m_fromStart, m_nextHexagram, m_openHexagram, m_close})
        layout->addWidget(button);
}

void FindInBook::scaleAtCreation()
{
    // The window grows with its client width, by about that width / 354, keeping its left and
    // top; the layout carries the controls along. The font is left alone: Qt already sizes text
    // for the screen, and scaling it again would enlarge the window twice on a large-font system.
    resize(std::max(kDesignedClientWidth, minimumSizeHint().width()), sizeHint().height());
    const int percent = findWindowScalePercent(width());
    resize(width() * percent / 100, height() * percent / 100); // never below the layout's minimum
    setFixedSize(size());
}

void FindInBook::setViewer(BookViewer *viewer)
{
    if (m_viewer) {
        m_viewer->removeEventFilter(this);
        disconnect(m_viewer, nullptr, this, nullptr);
    }
    m_viewer = viewer;
    if (!viewer)
        return;
    connect(viewer, &BookViewer::shown, this, &FindInBook::viewerShown);
    // The next search in the open hexagram starts from the caret the click puts down.
    connect(viewer, &BookViewer::textClicked, this, [this] { m_searchPosition = 0; });
    // Hidden in any way (closed, or put away by F9 from the main window), the viewer has no open
    // hexagram to search in.
    viewer->installEventFilter(this);
}

void FindInBook::showInFront()
{
    show();
    raise();
    activateWindow();
}

TextSearchOptions FindInBook::options() const
{
    return {m_matchCase->isChecked(), m_wholeWords->isChecked()};
}

bool FindInBook::viewerShowing() const
{
    return m_viewer && m_viewer->isVisible();
}

void FindInBook::phraseEdited()
{
    const bool hasPhrase = !m_phrase->text().trimmed().isEmpty();
    m_fromStart->setEnabled(hasPhrase);
    m_openHexagram->setEnabled(hasPhrase && viewerShowing());
    // A changed phrase starts no walk of its own; it goes on only after a search found it.
    m_nextHexagram->setEnabled(false);
}

void FindInBook::searchFromStart()
{
    m_searched.fill(false);
    m_searchPosition = -1;
    searchHexagrams();
    offerNextInOpenHexagram();
}

void FindInBook::searchNextHexagram()
{
    m_searchPosition = -1;
    searchHexagrams();
    offerNextInOpenHexagram();
}

void FindInBook::offerNextInOpenHexagram()
{
    if (m_openHexagram->text() == kOpenHexagram)
        m_openHexagram->setText(kNextInOpenHexagram);
}

void FindInBook::disableNextHexagram()
{
    m_nextHexagram->setEnabled(false);
}

void FindInBook::searchHexagrams()
{
    emit circleResetRequested();
    const QString phrase = m_phrase->text().trimmed();
    if (phrase != m_phrase->text())
        m_phrase->setText(phrase);

    for (int place = 1; place <= searchPlaceCount; ++place) {
        if (m_searched[place - 1])
            continue;
        m_searched[place - 1] = true;
        const Figure figure = searchPlaceFigure(place);
        ReadingText lines;
        const QString heading = appendHexagramBlock(lines, figure, true, book());
        m_buffer = inViewerForm(joinReading(lines));
        const qsizetype found = findText(m_buffer, phrase, 0, options());
        if (found < 0)
            continue;
        m_searchPosition = static_cast<int>(found);
        showMatch(figure, heading, m_searchPosition, static_cast<int>(phrase.size()));
        // The walk goes on unless the hexagram found was its last.
        m_nextHexagram->setEnabled(!m_searched.back());
        return;
    }

    // The walk is over: the next one starts from the first hexagram again.
    m_searched.fill(false);
    m_nextHexagram->setEnabled(false);
    m_prompts.information(kNotFound);
}

const BookText &FindInBook::book() const
{
    return m_book ? *m_book : BookText::embedded();
}

void FindInBook::showMatch(const Figure &figure, const QString &heading, int position, int length)
{
    if (!m_viewer)
        return;
    if (!m_viewer->isVisible())
        m_viewer->showInFront();
    emit hexagramFound(figure, heading);
    m_viewer->showText(heading, m_buffer);
    selectInViewer(position, length);
}

void FindInBook::searchOpenHexagram()
{
    if (!m_viewer)
        return;
    QTextEdit *text = m_viewer->textBox();
    const QString phrase = m_phrase->text();
    // After an occurrence the selection starts at it; after a click, the caret stands there.
    if (m_searchPosition != -1)
        m_searchPosition = text->textCursor().selectionStart();
    const qsizetype from = m_searchPosition == -1 ? 0 : m_searchPosition + phrase.size();
    m_searchPosition = static_cast<int>(findText(text->toPlainText(), phrase, from, options()));
    // The message first: when it closes, the focus goes back to the window it came up over, and
    // it belongs in the viewer.
    if (m_searchPosition == -1)
        m_prompts.information(kNotFound);
    selectInViewer(m_searchPosition, static_cast<int>(phrase.size()));
    m_openHexagram->setText(m_searchPosition == -1 ? kOpenHexagram : kNextInOpenHexagram);
}

void FindInBook::selectInViewer(int position, int length)
{
    QTextEdit *text = m_viewer->textBox();
    QTextCursor cursor = text->textCursor();
    if (position < 0) {
        // Nothing more to find: the last occurrence is no longer marked, the caret stays.
        cursor.clearSelection();
    } else {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    }
    text->setTextCursor(cursor);
    m_viewer->activateWindow();
    text->setFocus(Qt::OtherFocusReason);
}

void FindInBook::viewerShown()
{
    if (!m_phrase->text().trimmed().isEmpty())
        m_openHexagram->setEnabled(true);
    m_openHexagram->setText(kOpenHexagram);
}

void FindInBook::viewerHidden()
{
    m_openHexagram->setEnabled(false);
    m_searchPosition = -1;
}

bool FindInBook::eventFilter(QObject *watched, QEvent *event)
{
    // Only the program hides the viewer; a window system hiding it with the main window, or on
    // minimising, leaves its hexagram open.
    if (watched == m_viewer && event->type() == QEvent::Hide && !event->spontaneous())
        viewerHidden();
    return QWidget::eventFilter(watched, event);
}

void FindInBook::closeEvent(QCloseEvent *event)
{
    m_buffer.clear();
    QWidget::closeEvent(event);
}
