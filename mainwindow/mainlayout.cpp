#include "mainwindow/mainlayout.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

// Every position is a real-valued product cut toward zero, as the table was designed.
int cut(double v) { return static_cast<int>(v); }  // toward zero

constexpr int kCircleButton = 27;

} // namespace

MainLayout computeMainLayout(QSize table, QSize circle, QSize paper, QSize coin)
{
    const double W = table.width();
    const double H = table.height();
    const int C = table.height();  // the table fills the client area
    MainLayout l;

    l.circle = QRect(cut(0.02039 * W), cut(0.01513 * H), circle.width(), circle.height());
    l.band = QRect(l.circle.left(), l.circle.top(), l.circle.width(), cut(0.1082 * l.circle.height()));

    const int coinTop = cut(0.667 * C);
    const double coinLefts[3] = {0.06115, 0.14268, 0.22421};
    for (int k = 0; k < 3; ++k) {
        l.coins[k] = QRect(cut(coinLefts[k] * W), coinTop, coin.width(), coin.height());
        l.coinButtons[k] = QRect(l.coins[k].left() + cut(0.5 * (coin.width() - 48)),
                                 coinTop + coin.height() + 20, 48, 30);
    }

    l.paper = QRect(cut(0.35669 * W), cut(0.66667 * C), paper.width(), paper.height());
    l.editor = QRect(cut(0.51975 * W), l.circle.top(), cut(0.48026 * W), C - l.circle.top() - 10);

    const int buttonTop = l.circle.top() + l.circle.height() - kCircleButton - 3;
    int left = l.circle.left() + 3;
    for (int i = 0; i < 3; ++i) {
        l.circleButtons[i] = QRect(left, buttonTop, kCircleButton, kCircleButton);
        left += kCircleButton + 2;
    }
    l.circleButtons[3] = QRect(l.circle.left() + l.circle.width() - kCircleButton - 3, buttonTop,
                               kCircleButton, kCircleButton);

    // The click areas over the trigrams. The top and bottom ones are placed from the picture's
    // height alone, without its top, as the table was first laid out.
    const double w3 = l.circle.width();
    const double h3 = l.circle.height();
    const double cx = l.circle.left() + 0.5 * w3;
    const double cy = l.circle.top() + 0.5 * h3;
    const int narrow = cut(w3 * 33 / 345);
    const int wide = cut(w3 * 41 / 345);
    const int h33 = cut(h3 * 33 / 305);
    const int h41 = cut(h3 * 41 / 305);
    const int h49 = cut(h3 * 49 / 305);
    l.trigramAreas = {
        QRect(cut(cx - 20), cut(h3 * 72 / 305), wide, h33),
        QRect(cut(cx + 30), cut(cy - 70), wide, h41),
        QRect(cut(cx + 60), cut(cy - 18), narrow, h41),
        QRect(cut(cx + 30), cut(cy + 33), wide, h49),
        QRect(cut(cx - 20), cut(h3 * 224 / 305), wide, h33),
        QRect(cut(cx - 70), cut(cy + 33), wide, h49),
        QRect(cut(cx - 90), cut(cy - 18), narrow, h41),
        QRect(cut(cx - 70), cut(cy - 70), wide, h41),
    };
    return l;
}

MainWindowMeasures measuresOf(const QMainWindow &window)
{
    if (window.isVisible()) {
        const QWidget *client = window.centralWidget();
        return {client->width(), client->height(), window.frameGeometry().height()};
    }
    // Not shown yet: it opens maximised, with the table below the menu bar.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
    const int menuHeight = window.menuBar()->sizeHint().height();
    return {available.width(), available.height() - menuHeight, available.height()};
}
