/*
 * Describes self-drawn widgets to accessibility clients. drawnWidgetInterface, installed as a
 * factory by ensureAccessibleInterfaces, picks an interface by class name. PictureBox gets
 * AccessiblePicture, whose children are AccessiblePicturePart objects, one per entry of the box's
 * accessibleParts(), made on demand and registered with QAccessible. ClickArea gets a button with
 * press and menu actions, and a few display-only classes get a plain widget interface with a fixed
 * role. paintFocusMark draws a focus frame.
 */
#include "platform/accessibility.h"

#include "platform/picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPointer>

namespace {

// A line of a figure on a picture: a list item that can be checked when it can be selected.
// It has no object of its own; the picture keeps it for as long as the picture's interface lives.
class AccessiblePicturePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The part holds only the box and an index; its name, area and state are read from
    // accessibleParts() on each query.
    AccessiblePicturePart(PictureBox *box, int index)
        : m_box(box)
        , m_index(index)
    {
    }

    // The QPointer becomes null when the box is destroyed, and the index falls out of range when
    // the box lists fewer parts; either way every query answers empty.
    bool isValid() const override { return m_box && m_index < m_box->accessibleParts().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QAccessibleInterface *box = parent();
        return box ? box->window() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_box.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return part().name;
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect area = part().area;
        // Part areas are in the box's coordinates; accessibility wants screen coordinates, so the
        // top left corner is mapped to global.
        return QRect(m_box->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const AccessiblePart &p = part();
        s.invisible = !m_box->isVisible();
        s.focusable = m_box->focusPolicy() != Qt::NoFocus;
        // Only the box's current part is focused, and only while the box has keyboard focus.
        s.focused = m_box->hasFocus() && m_box->currentPart() == m_index;
        s.checkable = p.selectable;
        // A part that cannot be selected is never reported as checked, whatever its selected flag
        // says.
        s.checked = p.selectable && p.selected;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other interface type gets nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        // A part that cannot be selected offers no action at all.
        return isValid() && part().selectable ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        // The toggle is handed to the box's activatePart with this part's index.
        if (name == toggleAction() && isValid() && part().selectable)
            m_box->activatePart(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    const AccessiblePart &part() const { return m_box->accessibleParts()[m_index]; }

    QPointer<PictureBox> m_box;
    int m_index;
};

// A picture: a graphic, or the list of its parts.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(PictureBox *box)
        : QAccessibleWidget(box, QAccessible::Graphic)
    {
    }
    ~AccessiblePicture() override
    {
        // The parts were registered with QAccessible, so they are deleted through their ids when
        // the picture's interface goes.
        for (QAccessible::Id id : std::as_const(m_parts))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override
    {
        // A picture with no parts reads as a single graphic; a picture with parts reads as a list.
        return box()->accessibleParts().isEmpty() ? QAccessible::Graphic : QAccessible::List;
    }
    int childCount() const override { return int(box()->accessibleParts().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Interfaces are made in index order up to the one asked for and kept by id: asking for
        // child 3 first makes parts 0 to 3, and later calls reuse them.
        while (m_parts.size() <= index) {
            auto *part = new AccessiblePicturePart(box(), int(m_parts.size()));
            m_parts.append(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(m_parts[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Children that were never asked for have no interface yet, so only the ids already made
        // are compared; any other pointer gives -1.
        for (int i = 0; i < childCount(); ++i)
            if (i < m_parts.size() && QAccessible::accessibleInterface(m_parts[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // x and y come in screen coordinates and are mapped into the box before they are tested
        // against each part's area; the first match wins.
        const QPoint at = box()->mapFromGlobal(QPoint(x, y));
        const QList<AccessiblePart> &parts = box()->accessibleParts();
        for (int i = 0; i < parts.size(); ++i)
            if (parts[i].area.contains(at))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // With no current part, which is a negative index, the widget's own answer is used.
        if (box()->hasFocus() && box()->currentPart() >= 0)
            return child(box()->currentPart());
        return QAccessibleWidget::focusChild();
    }

private:
    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }

    mutable QList<QAccessible::Id> m_parts;
};

// An invisible area over a picture: pressed like a button, its menu is the right button.
class AccessibleClickArea : public QAccessibleWidget {
public:
    explicit AccessibleClickArea(ClickArea *area)
        : QAccessibleWidget(area, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction() << showMenuAction();
    }
    void doAction(const QString &name) override
    {
        auto *area = static_cast<ClickArea *>(widget());
        // The press and the menu become left and right clicks on the area; any other name goes to
        // the base class's actions.
        if (name == pressAction())
            area->click(Qt::LeftButton);
        else if (name == showMenuAction())
            area->click(Qt::RightButton);
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *drawnWidgetInterface(const QString &className, QObject *object)
{
    // Returning nullptr leaves the choice of interface to Qt.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // The match is exact, the nested name "CollapsePanel::Header" included.
    if (className == QLatin1String("PictureBox"))
        return new AccessiblePicture(static_cast<PictureBox *>(widget));
    if (className == QLatin1String("ClickArea"))
        return new AccessibleClickArea(static_cast<ClickArea *>(widget));
    // Drawn widgets that only show something: their role is all they need besides a name.
    static const struct {
        QLatin1String className;
        QAccessible::Role role;
    } kShowing[] = {
        {QLatin1String("FrameStripPicture"), QAccessible::Graphic},
        {QLatin1String("TiledPicture"), QAccessible::Pane},
        {QLatin1String("DescriptionPopup"), QAccessible::ToolTip},
        {QLatin1String("CollapsePanel"), QAccessible::Pane},
        {QLatin1String("CollapsePanel::Header"), QAccessible::Heading},
    };
    for (const auto &showing : kShowing)
        if (className == showing.className)
            return new QAccessibleWidget(widget, showing.role);
    return nullptr;
}

} // namespace

void ensureAccessibleInterfaces()
{
    static bool installed = false;
    // Only the first call installs the factory; later calls return at once.
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&drawnWidgetInterface);
}

void paintFocusMark(QPainter &painter, const QRect &area)
{
    // Areas narrower or lower than 4 pixels get no mark.
    if (area.width() < 4 || area.height() < 4)
        return;
    // save and restore keep the caller's pen, brush and hints, so the caller can go on drawing
    // after the mark.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect frame = area.adjusted(1, 1, -1, -1);
    // A solid white frame under a dark dashed one keeps the mark visible on both light and dark
    // pictures, with the white showing in the gaps between the dashes.
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(20, 20, 20), 2, Qt::DashLine));
    painter.drawRect(frame);
    painter.restore();
}
