#pragma once

#include <QString>
#include <QTreeWidget>

// A folder and the way to it: the folders from the root down to it, each inside the one before,
// and under it the folders it holds. Activating a folder (a double click, or Enter) moves there.
// The folders are read when the list moves, on the spot, so that whatever looks at the folder
// afterwards (a file list beside it, a search) sees the same one.
class DirectoryList : public QTreeWidget {
    Q_OBJECT

public:
    explicit DirectoryList(QWidget *parent = nullptr);

    // The folder shown, absolute, with "/" separators.
    QString directory() const { return m_directory; }
    // Moves to path and reads its folders again; directoryChanged() only when it is another one.
    void setDirectory(const QString &path);

signals:
    void directoryChanged(const QString &path);

private:
    void fill();

    QString m_directory;
};
