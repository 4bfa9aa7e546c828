#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hexora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Hexora 2.1"));

    MainWindow window;
    window.showMaximized();
    return app.exec();
}
