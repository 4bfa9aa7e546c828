/*
 * Builds the viewer window: a read-only text box that fills it, with its own context menu offering
 * copy and select-all. The copy action is enabled only while text is selected; it is updated when
 * the selection changes and each time the menu opens. The event filter watches the text box's
 * viewport for left clicks and emits textClicked, and showEvent emits shown only for shows made by
 * the program.
 */
#include "book/bookviewer.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

BookViewer::BookViewer(QWidget *parent)
    : BookWindow(parent)
{
    setObjectName(QStringLiteral("TForm2"));

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("RichEdit1"));
    m_text->setAccessibleName(QStringLiteral("Text hexagramu"));
    m_text->setReadOnly(true);
    m_text->setAcceptRichText(false);
    // Read-only, yet with a caret: the search in the open hexagram starts where the user clicked.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    // Focus given to the viewer passes to the text box, so keyboard selection works at once.
    setFocusProxy(m_text);

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_copy = m_popupMenu->addAction(QStringLiteral("&Kopírovat"));
    m_copy->setObjectName(QStringLiteral("Kopirovat1"));
    m_selectAll = m_popupMenu->addAction(QStringLiteral("&Vybrat vše"));
    m_selectAll->setObjectName(QStringLiteral("VybratVse1"));

    connect(m_copy, &QAction::triggered, m_text, &QTextEdit::copy);
    connect(m_selectAll, &QAction::triggered, m_text, &QTextEdit::selectAll);
    connect(m_popupMenu, &QMenu::aboutToShow, this, &BookViewer::updatePopupMenu);
    connect(m_text, &QTextEdit::selectionChanged, this, &BookViewer::updatePopupMenu);
    connect(m_text, &QWidget::customContextMenuRequested, this, &BookViewer::showPopupMenu);
    // Called once here so the copy action starts disabled while the box holds no selection.
    updatePopupMenu();

    watchKeys(m_text);
    // Mouse presses go to the viewport, not to the QTextEdit itself, so the filter is installed on
    // the viewport.
    m_text->viewport()->installEventFilter(this);
}

void BookViewer::showText(const QString &caption, const QString &text)
{
    setWindowTitle(caption);
    m_text->setPlainText(text);
    showInFront();
}

void BookViewer::setLook(const QFont &font, const QColor &text, const QColor &background)
{
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    m_text->setPalette(palette);
    m_text->setFont(font);
}

void BookViewer::showEvent(QShowEvent *event)
{
    BookWindow::showEvent(event);
    // Only when the program shows the viewer, not when the window system restores it.
    if (!event->spontaneous())
        emit shown();
}

bool BookViewer::eventFilter(QObject *watched, QEvent *event)
{
    // The window watches itself from its first child on, before the text box exists.
    if (m_text && watched == m_text->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit textClicked(); // and let the text box put the caret there
    }
    return BookWindow::eventFilter(watched, event);
}

void BookViewer::updatePopupMenu()
{
    m_copy->setEnabled(m_text->textCursor().hasSelection());
}

void BookViewer::showPopupMenu(const QPoint &pos)
{
    // The requested position arrives in viewport coordinates, so it is mapped from the viewport to
    // the screen.
    m_popupMenu->popup(m_text->viewport()->mapToGlobal(pos));
}
