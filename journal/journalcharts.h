#pragma once

#include "journal/journalfilter.h"

#include <QWidget>

// How often each of the 64 hexagrams came up: two bars a hexagram, as primary and as
// developing. Pointing at a hexagram names it and its counts; a click on it asks to list its
// consultations.
class HexagramChart final : public QWidget {
    Q_OBJECT

public:
    explicit HexagramChart(QWidget *parent = nullptr);

    void setStatistics(const JournalStatistics &statistics);
    // The hexagram whose bars stand at x, or 0.
    HexagramNumber hexagramAt(int x) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void hexagramClicked(HexagramNumber n);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect plotArea() const;

    JournalStatistics m_statistics;
};

// How often each line value was thrown, as a share of all lines, beside the share the
// three-coin method gives it.
class LineValueChart final : public QWidget {
    Q_OBJECT

public:
    explicit LineValueChart(QWidget *parent = nullptr);

    void setStatistics(const JournalStatistics &statistics);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    JournalStatistics m_statistics;
};

// "6 – starý jin" … "9 – starý jang".
QString lineValueName(int value);
