#pragma once

#include "platform/prompts.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

// The font dialog with a colour beside it, as users know it from word processors: the font
// chooser and one of the sixteen basic colours, confirmed together.
class FontChoiceDialog : public QDialog {
    Q_OBJECT

public:
    FontChoiceDialog(const QFont &font, const QColor &color, QWidget *parent = nullptr);

    Prompts::FontChoice choice() const;

    static std::optional<Prompts::FontChoice> choose(const QFont &font, const QColor &color, QWidget *parent);

private:
    QFontDialog *m_fonts;
    QComboBox *m_colors;
};
