#include "documents/passworddialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// The password dialog belongs to the main window but is asked for from tool windows that stay on
// top of it; it must come up over the one that asks, and go back to its owner afterwards.
class TestPasswordDialog : public QObject {
    Q_OBJECT

private slots:
    void comesUpOverTheWindowThatAsks()
    {
        QWidget main;
        main.show();
        PasswordDialog dialog(&main);
        QWidget tool(&main, Qt::Tool | Qt::WindowStaysOnTopHint);
        tool.show();
        tool.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tool));

        QWidget *shownOver = nullptr;
        QTimer::singleShot(0, [&] {
            shownOver = dialog.parentWidget();
            dialog.findChild<QLineEdit *>()->setText(QStringLiteral("heslo"));
            dialog.accept();
        });
        const PasswordReply reply = dialog.askPassword(PasswordRequest::forOpening());
        QCOMPARE(shownOver, &tool);
        QCOMPARE(dialog.parentWidget(), &main);
        QCOMPARE(reply.result, PasswordResult::Ok);
        QVERIFY(dialog.isWindow());
    }
};

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
