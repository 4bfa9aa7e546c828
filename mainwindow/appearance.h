#pragma once

#include "model/coins.h"
#include "model/trigram.h"
#include "platform/picturesource.h"
#include "settings/fonttext.h"

#include <QImage>
#include <QObject>

class Clock;
class Prompts;
class SoundPlayer;
struct MainMenu;
struct StoredChoices;

// A coin strip and the number of frames it holds side by side.
struct CoinStrip {
    QImage picture;
    int frames = 0;
};

// The look of the table and of the document. The pictures, the coin metal and the sound are
// chosen by the ticks of the "Nastavení" menu, where the choices live; this class reads them and
// hands out the pictures they name, so every part of the table draws on what is chosen now. It
// also keeps the document's font and colours, which the other text views copy.
class Appearance : public QObject {
    Q_OBJECT

public:
    Appearance(const MainMenu &menu, const Clock &clock, SoundPlayer &sound, Prompts &prompts,
               QObject *parent = nullptr);

    // Starts decoding the pictures the stored choices name, while the window is being built.
    static void preloadPictures(const StoredChoices &choices, const Clock &clock);

    // Every picture is handed out for the device pixel ratio of the widget that shows it: above
    // 1 the one drawn at twice the size, whose own ratio is 2 (see ResourceLookup).
    //
    // The table top: a whole table of wood as large as a 1920 × 1200 screen, which also tiles
    // without a seam; read only as far as the table shows it. With "Zobrazovat náhodně" ticked,
    // each call picks a wood by the clock's seconds, but the first takes the wood picked for
    // decoding ahead at start, a moment before.
    PictureSource tableWood(qreal devicePixelRatio) const;
    TrigramArrangement arrangement() const;
    QImage circlePicture(qreal devicePixelRatio) const;
    QImage linePaper(qreal devicePixelRatio) const;
    // The paper the panel draws its figure on, in a format that can be drawn on.
    QImage panelPaper(qreal devicePixelRatio) const;
    // The strip of the throw mode in the metal ticked.
    CoinStrip coinStrip(ThrowMode mode, qreal devicePixelRatio) const;

    // Picks the sound that follows a reading: the one ticked, or one by the clock's seconds.
    void chooseSound();
    // Plays the chosen sound unless "Žádný" is ticked.
    void playChosenSound();
    // A sound item was picked: the sound is chosen and played at once, unless it is "Žádný".
    void pickSound();

    // The document's look. Colours are kept as stored values so that system colours stay system
    // colours when the settings are saved.
    FontSpec editorFont() const { return m_font; }
    ColorValue editorBackground() const { return m_background; }
    void setEditorLook(const FontSpec &font, ColorValue background);
    QFont font() const;
    QColor textColour() const;
    QColor backgroundColour() const;

    // Menu commands of the document's look.
    void chooseBackgroundColour();
    void chooseFont();
    void useSystemColours();

signals:
    // The document's font or colours changed; every text view that follows them takes them up.
    void editorLookChanged();

private:
    // The pictures' names, from the choices as plain values.
    static int pickedWood(int wood, const Clock &clock);
    static QString woodName(int wood);
    static QString circleName(TrigramArrangement arrangement, bool golden);
    static QString paperName(bool golden);
    static QString coinStripName(ThrowMode mode, bool silver);

    const MainMenu &m_menu;
    const Clock &m_clock;
    SoundPlayer &m_sound;
    Prompts &m_prompts;
    FontSpec m_font;
    ColorValue m_background = clWindow;
};
