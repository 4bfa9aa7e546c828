/*
 * Shows one folder as a tree: the chain of folders from the root down to it, each nested under the
 * one above, with that folder's own subfolders listed beneath it. setDirectory() makes the path
 * absolute, rebuilds the whole tree through fill(), and signals only when the path differs from
 * the previous one. Activating any row feeds the path stored in that row's PathRole data back into
 * setDirectory().
 */
#include "documents/directorylist.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {

constexpr int PathRole = Qt::UserRole;

// The folder and every folder above it, the root first.
QStringList wayTo(const QString &directory)
{
    QStringList way;
    QDir dir(directory);
    // The climb also stops when cdUp() fails, so the list then starts at the highest folder that
    // could be reached.
    for (;;) {
        way.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            return way;
    }
}

QString shownName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name; // the root has no name of its own
}

} // namespace

DirectoryList::DirectoryList(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIndentation(12);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { setDirectory(item->data(0, PathRole).toString()); });
}

void DirectoryList::setDirectory(const QString &path)
{
    const QString absolute = QDir(path).absolutePath();
    // Compared before m_directory is overwritten; fill() runs either way, so activating the folder
    // already shown rereads its subfolders without a signal.
    const bool changed = absolute != m_directory;
    m_directory = absolute;
    fill();
    if (changed)
        emit directoryChanged(m_directory);
}

void DirectoryList::fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto add = [this](QTreeWidgetItem *parent, const QString &path, const QIcon &icon) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, shownName(path));
        item->setIcon(0, icon);
        item->setData(0, PathRole, path);
        return item;
    };

    QTreeWidgetItem *current = nullptr;
    for (const QString &path : wayTo(m_directory))
        current = add(current, path, open);
    const QFileInfoList folders =
        QDir(m_directory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &folder : folders)
        add(current, folder.absoluteFilePath(), closed);

    // Items are not expandable by the user, so the whole chain is opened here once.
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}
