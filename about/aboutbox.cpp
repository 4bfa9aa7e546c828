/*
 * Builds the program's about box as a dialog with no minimise or maximise button, laid out by hand
 * at fixed pixel places, and handles its two clickable addresses. The constructor places every
 * label and keeps pointers to the emblem and the two link labels. The dialog watches the two links
 * through an event filter: a left click released over one hands that label's text to the web
 * launcher, and a failure is reported through the prompts. The emblem picture is loaded only when
 * the box is shown. `showBox` centres the box on its first showing and brings it to the front
 * every time.
 */
#include "about/aboutbox.h"

#include "platform/prompts.h"
#include "platform/resourcelookup.h"
#include "platform/weblauncher.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace {

// Sizes are given in pixels, not points, so the text fits the fixed pixel boxes whatever the
// screen's points-to-pixels ratio.
QFont pixelFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// Plain text format, so a maker's string is never read as rich text; the label belongs to `parent`
// and is deleted with it.
QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect place,
              Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setAlignment(alignment);
    return l;
}

} // namespace

AboutBox::AboutBox(const MakerInfo &maker, WebLauncher &launcher, Prompts &prompts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
    , m_launcher(launcher)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programu"));
    setFixedSize(558, 403);
    // The labels below derive their fonts from `font()`, so this dialog font must be set before
    // any of them is made.
    setFont(pixelFont(QFont(QStringLiteral("MS Sans Serif")), 18));

    // The panel runs on past the right edge, so only its left, top and bottom frame show.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAccessibleName(QStringLiteral("O programu"));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setGeometry(0, 0, 614, 257);

    // The emblem starts empty and is filled in `showEvent`; scaled contents stretch whatever
    // picture is loaded to 230 by 200 pixels.
    QLabel *emblem = label(panel, QStringLiteral("emblem"), QString(), {9, 15, 230, 200});
    emblem->setScaledContents(true);
    emblem->setAccessibleName(QStringLiteral("Znak programu"));
    m_emblem = emblem;
    m_emblemName = maker.emblem;
    label(panel, QStringLiteral("noticeLine"), maker.noticeLine, {9, 224, 232, 24});
    label(panel, QStringLiteral("title"), QStringLiteral("Hexora"), {267, 9, 279, 32})->setFont(pixelFont(font(), 23));
    label(panel, QStringLiteral("version"), QStringLiteral("Verze 2.1"), {267, 40, 279, 24})->setFont(pixelFont(font(), 20));
    label(panel, QStringLiteral("makerLine"), maker.makerLine, {267, 84, 279, 24});
    label(panel, QStringLiteral("spareLine1"), QString(), {267, 104, 279, 24});
    label(panel, QStringLiteral("spareLine2"), QString(), {267, 125, 279, 24});
    // A link's text is the address itself: `eventFilter` reads it back from `text()`, so what is
    // shown is exactly what gets opened.
    m_webLink = link(panel, QStringLiteral("webLink"), maker.webAddress, {264, 168, 281, 20});
    m_mailLink = link(panel, QStringLiteral("mailLink"), maker.mailAddress, {264, 192, 281, 20});

    QLabel *notice = label(this, QStringLiteral("noticeText"), maker.noticeText, {8, 264, 537, 89},
                           Qt::AlignHCenter | Qt::AlignTop);
    notice->setFont(pixelFont(font(), 17));
    notice->setWordWrap(true);
    // Auto-fill paints the label's `Window` colour, set here to the button colour, so the notice
    // sits on the button-face colour rather than the dialog background.
    notice->setAutoFillBackground(true);
    QPalette buttonFace = notice->palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    notice->setPalette(buttonFace);

    auto *close = new QPushButton(QStringLiteral("Zavřít"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setGeometry(364, 368, 85, 25);
    close->setFont(pixelFont(font(), 17));
    // It only hides the box, so the same object, with its placement flag, serves the next
    // `showBox`.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

QLabel *AboutBox::link(QWidget *parent, const QString &name, const QString &address, QRect place)
{
    QLabel *l = label(parent, name, address, place);
    QFont linkFont = pixelFont(font(), 17);
    linkFont.setUnderline(true);
    l->setFont(linkFont);
    QPalette navy = l->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(navy);
    l->setCursor(Qt::PointingHandCursor);
    // Mouse events on the label pass through this dialog's `eventFilter` first, which is where a
    // click becomes `openLink`.
    l->installEventFilter(this);
    return l;
}

// A picture that fails to load leaves the pixmap null, so loading is tried again at every showing
// until one succeeds.
void AboutBox::showEvent(QShowEvent *event)
{
    // The emblem is decoded when the box is first shown: start-up does not wait for a picture
    // that most runs never show.
    if (m_emblem->pixmap().isNull())
        m_emblem->setPixmap(QPixmap::fromImage(ResourceLookup::picture(m_emblemName)));
    QDialog::showEvent(event);
}

void AboutBox::showBox()
{
    // Centring happens once; after that the box reappears wherever the user last left it.
    // `frameGeometry` includes the title bar, so the whole window is centred. With no primary
    // screen the box is still marked as placed, and the window system decides where it goes.
    if (!m_placed) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        m_placed = true;
    }
    // Showing alone would leave a box that is already visible behind other windows; raising and
    // activating bring it to the front.
    show();
    raise();
    activateWindow();
}

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    // Acting on release rather than press means a press that is dragged off the link and released
    // elsewhere opens nothing, because the position check below fails.
    if ((watched == m_webLink || watched == m_mailLink) && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *l = static_cast<QLabel *>(watched);
        if (mouse->button() == Qt::LeftButton && l->rect().contains(mouse->position().toPoint())) {
            openLink(l->text());
            // Returning true consumes the click, so the label does nothing more with it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::openLink(const QString &address)
{
    if (!m_launcher.open(address))
        m_prompts.error(QStringLiteral("Can't activate browser or e-mail program for URL \"%1\"").arg(address));
}
