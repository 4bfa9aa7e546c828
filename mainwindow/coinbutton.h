#pragma once

#include <QPushButton>

// The button under a coin: dark wood with a white number, lighter under the mouse, darker while
// pressed, a dashed white border with the focus, dimmed while disabled. Painted here rather than
// by a style sheet, which would put a style of its own between every widget of the table and
// the application's style, and parse and match its rules at start.
class CoinButton : public QPushButton {
    Q_OBJECT

public:
    CoinButton(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
