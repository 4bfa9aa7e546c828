#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QKeyEvent;

// What the book viewer and the book contents window have in common: a small window that stays
// on top of the main window, lives as long as the program and is only shown and hidden.
//
// The window sees key presses before its controls do: F9 closes it (except with Ctrl as the only
// modifier, which the main window keeps for itself), and Tab moves the focus to its partner, the
// other book window, while that one is visible. When it closes, a visible partner gets the focus.
class BookWindow : public QWidget {
    Q_OBJECT

public:
    explicit BookWindow(QWidget *parent = nullptr);

    // The other book window.
    void setPartner(QWidget *partner);
    QWidget *partner() const { return m_partner; }

    // Shows the window, or brings it to the front when it is showing already.
    void showInFront();

    // The window's place as the settings keep it: left and top of the frame, height and width of
    // the window's own area. setPlace and place() round-trip.
    QRect place() const;
    void setPlace(const QRect &place);

signals:
    // The window was closed (by F9, its close button or close()); it is hidden, not destroyed.
    void closed();

protected:
    // The controls whose key presses the window sees first. The window itself is always watched.
    void watchKeys(QWidget *control);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool handleKey(const QKeyEvent &key);
    void focusPartner();

    QPointer<QWidget> m_partner;
};
