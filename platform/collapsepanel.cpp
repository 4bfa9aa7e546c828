#include "platform/collapsepanel.h"

#include "platform/picturebutton.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int ButtonMargin = 2;
constexpr int CaptionIndent = 6;
const QColor HeaderTop(72, 78, 88);
const QColor HeaderBottom(46, 50, 58);
const QColor HeaderText(242, 240, 234);

QFont captionFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// The slim dark bar across the top; it paints itself and leaves its mouse to the panel.
class CollapsePanel::Header : public QWidget {
public:
    explicit Header(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("header")); }

    QString caption;
    int captionRight = 0; // the caption is cut with "…" before the buttons

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, HeaderTop);
        shade.setColorAt(1, HeaderBottom);
        painter.fillRect(rect(), shade);

        painter.setFont(captionFont(font()));
        painter.setPen(HeaderText);
        const QRect textArea(CaptionIndent, 0, std::max(0, captionRight - CaptionIndent), height());
        const QString shown = painter.fontMetrics().elidedText(caption, Qt::ElideRight, textArea.width());
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
};

CollapsePanel::CollapsePanel(QWidget *parent)
    : QFrame(parent)
    , m_header(new Header(this))
    , m_collapseButton(new PictureButton(m_header))
    , m_closeButton(new PictureButton(m_header))
    , m_content(new QWidget(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);

    m_content->setObjectName(QStringLiteral("content"));
    m_header->installEventFilter(this);

    const struct {
        PictureButton *button;
        const char *name;
        QString text;
    } buttons[] = {
        {m_collapseButton, "collapseButton", QStringLiteral("-")},
        {m_closeButton, "closeButton", QStringLiteral("x")},
    };
    for (const auto &b : buttons) {
        b.button->setObjectName(QLatin1String(b.name));
        b.button->setText(b.text);
        b.button->setTextColor(HeaderText);
        b.button->setFont(captionFont(font()));
    }
    connect(m_collapseButton, &QAbstractButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
    connect(m_closeButton, &QAbstractButton::clicked, this, [this] {
        hide();
        emit closed();
    });

    layoutChildren();
}

void CollapsePanel::setCaption(const QString &caption)
{
    m_header->caption = caption;
    m_header->update();
}

QString CollapsePanel::caption() const
{
    return m_header->caption;
}

int CollapsePanel::headerHeight() const
{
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
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    layoutChildren();
    if (!collapsed)
        keepInsideParent(); // the unfolded panel may reach below the parent's edge
    emit collapsedChanged(collapsed);
}

void CollapsePanel::layoutChildren()
{
    const int border = frameWidth();
    const int header = headerHeight();
    const QSize content = m_content->size();

    m_header->setGeometry(border, border, content.width(), header);
    m_content->move(border, border + header);
    m_content->setVisible(!m_collapsed);
    resize(content.width() + 2 * border, header + (m_collapsed ? 0 : content.height()) + 2 * border);

    const int side = header - 2 * ButtonMargin;
    const int closeLeft = content.width() - ButtonMargin - side;
    const int collapseLeft = closeLeft - ButtonMargin - side;
    m_closeButton->setGeometry(closeLeft, ButtonMargin, side, side);
    m_collapseButton->setGeometry(collapseLeft, ButtonMargin, side, side);
    m_header->captionRight = collapseLeft - ButtonMargin;
    m_header->update();
}

void CollapsePanel::keepInsideParent()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    const int x = std::clamp(this->x(), 0, std::max(0, parent->width() - width()));
    const int y = std::clamp(this->y(), 0, std::max(0, parent->height() - height()));
    move(x, y);
}

void CollapsePanel::dragTo(const QPoint &globalPosition)
{
    const QWidget *parent = parentWidget();
    move(parent ? parent->mapFromGlobal(globalPosition) - *m_grabOffset : globalPosition - *m_grabOffset);
    keepInsideParent();
}

void CollapsePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_collapseButton->setFont(captionFont(font()));
        m_closeButton->setFont(captionFont(font()));
        layoutChildren();
    }
    QFrame::changeEvent(event);
}

bool CollapsePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_header)
        return QFrame::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        m_grabOffset = m_header->mapTo(this, mouse->position().toPoint());
        raise();
        return true;
    }
    case QEvent::MouseMove:
        if (m_grabOffset) {
            dragTo(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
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
