#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

// A small pop-up of a few paragraphs, each in one of a list of numbered text styles, such as a
// short description shown next to the place that was clicked. The caller sizes it: it measures
// the text with textWidth() and textHeight() in the drawing font and adds the margins.
//
// Six styles exist from the start (0 plain Arial 10 in the colour of window text, 1 blue bold,
// 2 navy bold, 3 maroon italic, 4 and 5 green underlined); more can be appended.
class DescriptionPopup : public QWidget {
    Q_OBJECT

public:
    struct TextStyle {
        QFont font; // family, size, bold, italic, underline
        QColor color;
    };

    struct Paragraph {
        QString text;
        int style = 0;
        friend bool operator==(const Paragraph &, const Paragraph &) = default;
    };

    static constexpr int LeftMargin = 5;
    static constexpr int RightMargin = 5;

    explicit DescriptionPopup(QWidget *parent = nullptr);

    int styleCount() const { return int(m_styles.size()); }
    TextStyle style(int index) const { return m_styles.value(index); }
    // Appends a style and returns its number.
    int addStyle(const TextStyle &style);
    // Replaces an existing style; an unknown number is ignored.
    void setStyle(int index, const TextStyle &style);

    void clear();
    // A paragraph of an unknown style is drawn in style 0.
    void addParagraph(const QString &text, int style);
    QList<Paragraph> paragraphs() const { return m_paragraphs; }

    void setBackground(const QColor &color);
    QColor background() const { return m_background; }

    // The font the caller measures with; drawing uses the paragraphs' styles.
    void setDrawingFont(const QFont &font);
    QFont drawingFont() const { return m_drawingFont; }
    int textWidth(const QString &text) const;
    int textHeight() const;

signals:
    // Any mouse button pressed on the pop-up.
    void clicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<TextStyle> m_styles;
    QList<Paragraph> m_paragraphs;
    QColor m_background;
    QFont m_drawingFont;
};
