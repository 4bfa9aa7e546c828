#pragma once

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QMenuBar;
struct StoredChoices;

// Every command of the main menu, created once. Each action's objectName is the item's name, so
// tests find them with findChild; choices made in the menu live in the check marks of its items.
// The "&Okno" menu belongs to the document windows, which keep one entry per document; it
// stands between "O&bsah" and "Nápo&věda".
struct MainMenu {
    MainMenu(QMenuBar *bar, QMenu *windowMenu);

    QMenu *file, *edit, *settings, *contents, *help;

    // "&Soubor"
    QAction *New1, *Open1, *Save1, *SaveAs1, *ZavOkno, *Vzhledstrnky1, *Tisk, *PrintSetup1, *Exit1;
    // "Ú&pravy"
    QAction *Cut1, *Copy1, *Paste1, *Odstranit2, *Vybratve1, *Zrusit1;
    // "&Nastavení": appearance
    QAction *Barvapozad1, *Font1, *Systmovbarvy1, *PuvodniNastaveni;
    QMenu *DrevoStolu;
    QAction *Drevo1, *Drevo2, *Drevo3, *Drevo4, *NahodaD;
    QMenu *Papir, *ObrTrig, *PapVykrCar, *PanelHex;
    QAction *ZlatistyObrTrig, *StrbrObrTrig, *ZlatistyVykrCar, *StrbrVykrCar, *ZlatistyPanelHex, *StrbrPanelHex;
    QMenu *MinceMenu;
    QAction *Stribro, *Zlato;
    QMenu *Zvuky;
    QAction *Zvonky, *Zvonek, *Harfa1, *Harfa2, *Hrom, *Zadny, *Nahoda;
    // "&Nastavení": throwing, arrangement, book, saving
    QMenu *Nastavovatmince1;
    QAction *Pocitacem, *Rucne, *RychleOtaceni;
    QMenu *UspTrigramu;
    QAction *FuSi, *Wen;
    QAction *SoupisHex;
    QMenu *UklDoSouboru;
    QAction *CisHexagramu, *VvojHexagram, *VykladDH;
    QAction *ZobrazitPanelDH, *UlozNas1;
    // "O&bsah"
    QAction *ObsahKnihy, *NajitVKnize, *Najtvuloenchsouborech1, *DenikKonzultaci;
    // "Nápo&věda"
    QAction *Napoveda1, *OProgramu1;

    // The wood, sound and paper choices as the numbers the settings store uses.
    std::array<QAction *, 4> woods() const { return {Drevo1, Drevo2, Drevo3, Drevo4}; }
    std::array<QAction *, 6> sounds() const { return {Zvonky, Zvonek, Harfa1, Harfa2, Hrom, Zadny}; }

    // The ticks as the settings keep them, into choices (its other values stay), and back.
    void readTicks(StoredChoices &choices) const;
    void setTicks(const StoredChoices &choices);
};
