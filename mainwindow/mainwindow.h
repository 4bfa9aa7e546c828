#pragma once

#include <QMainWindow>

// The wooden table: the trigram circle, the coins, the paper and the document editor.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
};
