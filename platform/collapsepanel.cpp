/*
 * Shows a framed panel whose header bar paints its own caption and holds two picture buttons, with
 * the content widget placed below the header. layoutChildren() derives every geometry from the
 * content's size, the border width and headerHeight(), and it runs again whenever the content
 * size, the pictures, the folded state or the font changes. The panel watches the header's events
 * through its own event filter: a left press records a grab offset, mouse moves drag the panel,
 * and arrow keys step it. Every move ends in keepInsideParent(). Drop shadows are cast from the
 * panel's full rectangle and cached by its size.
 */
#include "platform/collapsepanel.h"

#include "platform/accessibility.h"
#include "platform/picturebutton.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Gap between a header button and the bar's top and right edges, and between the two buttons.
constexpr int ButtonMargin = 2;
constexpr int CaptionIndent = 6;
// How far an arrow key moves the panel; with Shift, a single pixel.
constexpr int KeyStep = 10;
// Top and bottom of the gradient of a header without a band; HeaderText also colours the text
// buttons.
const QColor HeaderTop(72, 78, 88);
const QColor HeaderBottom(46, 50, 58);
const QColor HeaderText(242, 240, 234);

// Bold copy of the given font, shared by the caption and the two text buttons.
QFont captionFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// The slim bar across the top; it paints itself and leaves its mouse and keys to the panel. It
// takes the focus from Tab, so that the arrow keys can move the panel as the mouse drags it.
class CollapsePanel::Header : public QWidget {
    Q_OBJECT

public:
    explicit Header(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("header"));
        // Tab focus only: a click never focuses the header, because the panel's filter consumes
        // the left press.
        setFocusPolicy(Qt::TabFocus);
        setAccessibleDescription(QStringLiteral("Šipky posouvají panel, s klávesou Shift po jednom bodu."));
    }

    QString caption;
    // Set by layoutChildren() to just left of the collapse button; it bounds both the caption and
    // the focus mark.
    int captionRight = 0; // the caption is cut with "…" before the buttons
    QPixmap band;         // repeated across the bar; none: a plain dark bar
    // The height of the band's top part that the caption is centred in; used only when a band is
    // set.
    int captionHeight = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (band.isNull()) {
            QLinearGradient shade(0, 0, 0, height());
            shade.setColorAt(0, HeaderTop);
            shade.setColorAt(1, HeaderBottom);
            painter.fillRect(rect(), shade);
        } else {
            painter.drawTiledPixmap(rect(), band);
        }

        painter.setFont(captionFont(font()));
        // Without a band the caption is centred on the whole bar; with one it is centred only in
        // the top captionHeight pixels.
        const int textHeight = band.isNull() ? height() : captionHeight;
        // For example, captionRight 162 gives text from x 6 with width 156; a negative width is
        // clamped to 0.
        const QRect textArea(CaptionIndent, 0, std::max(0, captionRight - CaptionIndent), textHeight);
        const QString shown = painter.fontMetrics().elidedText(caption, Qt::ElideRight, textArea.width());
        if (!band.isNull()) {
            // Cut into the lacquer: a dark edge under the light letters.
            painter.setPen(QColor(0, 0, 0, 120));
            painter.drawText(textArea.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, shown);
        }
        painter.setPen(HeaderText);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, shown);
        if (hasFocus())
            paintFocusMark(painter, QRect(0, 0, std::max(0, captionRight), height()));
    }
    // Repaints so that the focus mark appears; the matching handler below repaints to remove it.
    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }
};

// The buttons are children of the header, so their geometry is in header coordinates.
CollapsePanel::CollapsePanel(QWidget *parent)
    : QFrame(parent)
    , m_header(new Header(this))
    , m_collapseButton(new PictureButton(m_header))
    , m_closeButton(new PictureButton(m_header))
    , m_content(new QWidget(this))
{
    ensureAccessibleInterfaces();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);

    m_content->setObjectName(QStringLiteral("content"));
    // Routes the header's mouse and key events to eventFilter() below.
    m_header->installEventFilter(this);

    const struct {
        PictureButton *button;
        const char *name;
        QString text;
        QString hint;
    } buttons[] = {
        {m_collapseButton, "collapseButton", QStringLiteral("-"), QStringLiteral("Sbalit panel")},
        {m_closeButton, "closeButton", QStringLiteral("x"), QStringLiteral("Zavřít panel")},
    };
    for (const auto &b : buttons) {
        b.button->setObjectName(QLatin1String(b.name));
        b.button->setText(b.text);
        b.button->setToolTip(b.hint);
        b.button->setAccessibleName(b.hint);
        b.button->setTextColor(HeaderText);
        b.button->setFont(captionFont(font()));
    }
    // The collapse button toggles; setCollapsed() ignores a repeated state.
    connect(m_collapseButton, &QAbstractButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
    connect(m_closeButton, &QAbstractButton::clicked, this, [this] {
        // Hidden before the signal, so a receiver already sees the panel hidden.
        hide();
        emit closed();
    });
    // Laid out when it is given its size or pictures, or shown: a header without a band takes its
    // height from the caption's font, which a panel that starts hidden should not load at start.
}

void CollapsePanel::setCaption(const QString &caption)
{
    m_header->caption = caption;
    m_header->update();
    // One caption names the panel, its header and its content for assistive technologies.
    setAccessibleName(caption);
    m_header->setAccessibleName(caption);
    m_content->setAccessibleName(caption);
}

QString CollapsePanel::caption() const
{
    return m_header->caption;
}

void CollapsePanel::setHeaderPictures(const QImage &band, int captionHeight, const QImage &collapse,
                                      const QImage &close)
{
    m_header->band = QPixmap::fromImage(band);
    m_header->captionHeight = captionHeight;
    m_collapseButton->setPicture(collapse);
    m_closeButton->setPicture(close);
    for (PictureButton *button : {m_collapseButton, m_closeButton})
        button->setRoundHighlight(!band.isNull());
    layoutChildren();
}

int CollapsePanel::headerHeight() const
{
    // With a band the height is the band's logical height; otherwise it is the bold font's height
    // plus 4, and never below 18.
    if (!m_header->band.isNull())
        return int(m_header->band.deviceIndependentSize().height());
    return std::max(18, QFontMetrics(captionFont(font())).height() + 4);
}

void CollapsePanel::setContentSize(const QSize &size)
{
    m_content->resize(size);
    layoutChildren();
}

QSize CollapsePanel::contentSize() const
{
    return m_content->size();
}

void CollapsePanel::setCollapsed(bool collapsed)
{
    // An unchanged state does no layout and emits no signal.
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    layoutChildren();
    if (!collapsed)
        keepInsideParent(); // the unfolded panel may reach below the parent's edge
    emit collapsedChanged(collapsed);
}

void CollapsePanel::showEvent(QShowEvent *event)
{
    // The first show lays out a panel that nothing has laid out yet.
    if (!m_laidOut)
        layoutChildren();
    QFrame::showEvent(event);
}

void CollapsePanel::layoutChildren()
{
    m_laidOut = true;
    const int border = frameWidth();
    const int header = headerHeight();
    const QSize content = m_content->size();

    // The header is as wide as the content. For example, content 200 x 100, border 1 and header 20
    // give a panel of 202 x 122, or 202 x 22 when folded.
    m_header->setGeometry(border, border, content.width(), header);
    m_content->move(border, border + header);
    m_content->setVisible(!m_collapsed);
    resize(content.width() + 2 * border, header + (m_collapsed ? 0 : content.height()) + 2 * border);

    // Picture buttons keep their pictures' size; text buttons fill the bar's height.
    const QSize pictureSize = m_closeButton->picture().deviceIndependentSize().toSize();
    // Without pictures a button is a square of the header's height less both margins. For example,
    // header 20 gives side 16, closeLeft 182, collapseLeft 164 and captionRight 162.
    const int side = pictureSize.isEmpty() ? header - 2 * ButtonMargin : pictureSize.width();
    const int closeLeft = content.width() - ButtonMargin - side;
    const int collapseLeft = closeLeft - ButtonMargin - side;
    m_closeButton->setGeometry(closeLeft, ButtonMargin, side, side);
    m_collapseButton->setGeometry(collapseLeft, ButtonMargin, side, side);
    m_header->captionRight = collapseLeft - ButtonMargin;
    m_header->update();
}

void CollapsePanel::setShadowLayers(const ShadowLayers &layers)
{
    m_shadowLayers = layers;
    // Shadows already cast belong to the old layers, so the whole cache is dropped.
    m_shadows.clear();
    notifyShadowChanged(this);
}

DropShadow CollapsePanel::dropShadow() const
{
    if (m_shadowLayers.isEmpty() || size().isEmpty())
        return {};
    // Width in the high 32 bits and height in the low 32 bits, so each size has its own key.
    const quint64 key = (quint64(quint32(width())) << 32) | quint32(height());
    auto cached = m_shadows.constFind(key);
    if (cached == m_shadows.constEnd()) {
        // The outline is the panel's whole rectangle; the shadow is cast at the screen's density,
        // so its soft edge is as smooth as the rest.
        const qreal ratio = devicePixelRatioF();
        QImage outline((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        outline.fill(Qt::black);
        outline.setDevicePixelRatio(ratio);
        cached = m_shadows.insert(key, castShadow(outline, m_shadowLayers));
    }
    return *cached;
}

void CollapsePanel::keepInsideParent()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    // If the panel is larger than the parent, the upper bound is 0 and the panel is pinned to the
    // parent's top left.
    const int x = std::clamp(this->x(), 0, std::max(0, parent->width() - width()));
    const int y = std::clamp(this->y(), 0, std::max(0, parent->height() - height()));
    move(x, y);
}

void CollapsePanel::dragTo(const QPoint &globalPosition)
{
    const QWidget *parent = parentWidget();
    // Subtracting the grab offset keeps the grabbed point under the pointer; without a parent,
    // global coordinates are used as they stand.
    move(parent ? parent->mapFromGlobal(globalPosition) - *m_grabOffset : globalPosition - *m_grabOffset);
    keepInsideParent();
}

void CollapsePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The buttons follow the panel's font. A relayout is needed because headerHeight() depends
        // on the font, but only after the first layout.
        m_collapseButton->setFont(captionFont(font()));
        m_closeButton->setFont(captionFont(font()));
        if (m_laidOut)
            layoutChildren();
    }
    QFrame::changeEvent(event);
}

void CollapsePanel::moveBy(const QPoint &step)
{
    move(pos() + step);
    keepInsideParent();
}

bool CollapsePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_header)
        return QFrame::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is ignored so that keypad arrows also work; any other modifier lets the
        // key pass on.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if (held != Qt::NoModifier && held != Qt::ShiftModifier)
            break;
        const int step = held == Qt::ShiftModifier ? 1 : KeyStep;
        switch (key->key()) {
        case Qt::Key_Left:
            moveBy({-step, 0});
            return true;
        case Qt::Key_Right:
            moveBy({step, 0});
            return true;
        case Qt::Key_Up:
            moveBy({0, -step});
            return true;
        case Qt::Key_Down:
            moveBy({0, step});
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // Stores the grab point in panel coordinates and raises the panel above its siblings; the
        // press is consumed.
        m_grabOffset = m_header->mapTo(this, mouse->position().toPoint());
        raise();
        return true;
    }
    case QEvent::MouseMove:
        // Moves count only while a left-button grab is held; other moves pass on.
        if (m_grabOffset) {
            dragTo(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Only the left button's release ends the drag, matching the button that started it.
        if (m_grabOffset && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_grabOffset.reset();
            return true;
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

#include "collapsepanel.moc"
