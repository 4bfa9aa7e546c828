#pragma once

#include "settings/fonttext.h"

#include <QImage>
#include <QObject>

class MainWindow;

// The text style of the trigram descriptions: the document's font name and colour.
constexpr int kDocumentTextStyle = 6;

// The look of the table and of the document: the pictures chosen in the "Nastavení" menu, the
// coin metal, the sound, and the document's font and colours that the other text views copy.
class Appearance : public QObject {
    Q_OBJECT

public:
    explicit Appearance(MainWindow &window);

    void loadTableWood();
    void loadCirclePicture();
    void loadLinePaper();
    void loadPanelPaper();
    // The strip of the current throw mode in the current metal, on all three coins, each on frame 0.
    void loadCoinStrips();
    void chooseSound();
    // Plays the chosen sound unless "Žádný" is ticked.
    void playChosenSound();

    // The paper the panel draws its figure on (loaded by loadPanelPaper).
    const QImage &panelPaper() const { return m_panelPaper; }

    // The document's look. Colours are kept as stored values so that system colours stay system
    // colours when the settings are saved.
    FontSpec editorFont() const;
    ColorValue editorBackground() const { return m_background; }
    void setEditorLook(const FontSpec &font, ColorValue background);

    // Menu commands.
    void chooseBackgroundColour();
    void chooseFont();
    void useSystemColours();
    void pickWood();
    void pickCirclePaper();
    void pickLinePaper();
    void pickPanelPaper();
    void pickCoinMetal();
    void pickSound();

signals:
    // The panel paper changed while a reading is present: the panel picture is drawn anew.
    void panelPaperChanged();

private:
    void applyEditorLook();

    MainWindow &m_window;
    QImage m_panelPaper;
    FontSpec m_font;
    ColorValue m_background = clWindow;
};
