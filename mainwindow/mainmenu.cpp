/*
 * Builds the main menu bar in code: File, Edit, Settings with its nested choice submenus,
 * Contents, the window menu passed in, and Help, giving each action an object name. Most Settings
 * choices are exclusive radio groups with a default ticked here. readTicks and setTicks translate
 * between those ticks and a StoredChoices record, storing wood and sound as 1-based item numbers
 * or a random value. Both methods take item i of woods() and sounds() as number i + 1.
 */
#include "mainwindow/mainmenu.h"

#include "settings/appsettings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// Checkable only when asked; radio() makes its items checkable later.
QAction *item(QMenu *menu, const char *name, const QString &caption, bool checkable = false)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(checkable);
    return a;
}

QMenu *submenu(QMenu *parent, const char *name, const QString &caption)
{
    // The submenu is nested under parent and named like an action.
    QMenu *m = parent->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    return m;
}

// Radio items: ticking one unticks the others of its group.
QActionGroup *radio(QObject *parent, std::initializer_list<QAction *> actions)
{
    // The group is parented to the menu, so the menu keeps it alive; callers here do not keep the
    // returned pointer and read only the actions afterwards.
    auto *group = new QActionGroup(parent);
    group->setExclusive(true);
    for (QAction *a : actions) {
        a->setCheckable(true);
        group->addAction(a);
    }
    return group;
}

} // namespace

MainMenu::MainMenu(QMenuBar *bar, QMenu *windowMenu)
{
    // The ampersand marks the letter used as the mnemonic.
    file = bar->addMenu(QStringLiteral("&Soubor"));
    file->setObjectName(QStringLiteral("File1"));
    New1 = item(file, "New1", QStringLiteral("&Nový"));
    Open1 = item(file, "Open1", QStringLiteral("&Otevřít..."));
    Save1 = item(file, "Save1", QStringLiteral("&Uložit"));
    SaveAs1 = item(file, "SaveAs1", QStringLiteral("Uložit &Jako..."));
    ZavOkno = item(file, "ZavOkno", QStringLiteral("&Zavřít"));
    file->addSeparator();
    Vzhledstrnky1 = item(file, "Vzhledstrnky1", QStringLiteral("&Vzhled stránky..."));
    Tisk = item(file, "Tisk", QStringLiteral("&Tisk..."));
    PrintSetup1 = item(file, "PrintSetup1", QStringLiteral("N&astavení tisku..."));
    file->addSeparator();
    Exit1 = item(file, "Exit1", QStringLiteral("&Konec"));

    edit = bar->addMenu(QStringLiteral("Ú&pravy"));
    edit->setObjectName(QStringLiteral("Upravy1"));
    Cut1 = item(edit, "Cut1", QStringLiteral("&Vyjmout"));
    // Only the clipboard items get keyboard shortcuts.
    Cut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = item(edit, "Copy1", QStringLiteral("&Kopírovat"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = item(edit, "Paste1", QStringLiteral("V&ložit"));
    Paste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Odstranit2 = item(edit, "Odstranit2", QStringLiteral("Od&stranit"));
    Vybratve1 = item(edit, "Vybratve1", QStringLiteral("Vybr&at vše"));
    // The separator is named through the action that addSeparator returns.
    edit->addSeparator()->setObjectName(QStringLiteral("N6"));
    Zrusit1 = item(edit, "Zrusit1", QStringLiteral("&Zrušit"));
    Zrusit1->setEnabled(false);

    settings = bar->addMenu(QStringLiteral("&Nastavení"));
    settings->setObjectName(QStringLiteral("Nastaveni1"));
    Barvapozad1 = item(settings, "Barvapozad1", QStringLiteral("&Barva pozadí..."));
    Font1 = item(settings, "Font1", QStringLiteral("&Písmo..."));
    Systmovbarvy1 = item(settings, "Systmovbarvy1", QStringLiteral("S&ystémové barvy"));
    PuvodniNastaveni = item(settings, "PuvodniNastaveni", QStringLiteral("Původní &nastavení"));
    settings->addSeparator();

    DrevoStolu = submenu(settings, "DrevoStolu", QStringLiteral("Dřevo stolu"));
    Drevo1 = item(DrevoStolu, "Drevo1", QStringLiteral("Dřevo 1"));
    Drevo2 = item(DrevoStolu, "Drevo2", QStringLiteral("Dřevo 2"));
    Drevo3 = item(DrevoStolu, "Drevo3", QStringLiteral("Dřevo 3"));
    Drevo4 = item(DrevoStolu, "Drevo4", QStringLiteral("Dřevo 4"));
    NahodaD = item(DrevoStolu, "NahodaD", QStringLiteral("Zobrazovat náhodně"));
    radio(DrevoStolu, {Drevo1, Drevo2, Drevo3, Drevo4, NahodaD});
    // Random wood is ticked until setTicks applies stored choices.
    NahodaD->setChecked(true);

    Papir = submenu(settings, "Papir", QStringLiteral("Papír"));
    ObrTrig = submenu(Papir, "ObrTrig", QStringLiteral("Obrázek trigramů"));
    ZlatistyObrTrig = item(ObrTrig, "ZlatistyObrTrig", QStringLiteral("Zlatistý"));
    StrbrObrTrig = item(ObrTrig, "StrbrObrTrig", QStringLiteral("Stříbrošedý"));
    radio(ObrTrig, {ZlatistyObrTrig, StrbrObrTrig});
    ZlatistyObrTrig->setChecked(true);
    PapVykrCar = submenu(Papir, "PapVykrCar", QStringLiteral("Pro vykreslování čar"));
    ZlatistyVykrCar = item(PapVykrCar, "ZlatistyVykrCar", QStringLiteral("Zlatistý"));
    StrbrVykrCar = item(PapVykrCar, "StrbrVykrCar", QStringLiteral("Stříbrošedý"));
    radio(PapVykrCar, {ZlatistyVykrCar, StrbrVykrCar});
    ZlatistyVykrCar->setChecked(true);
    PanelHex = submenu(Papir, "PanelHex", QStringLiteral("Na panelu hexagramu"));
    ZlatistyPanelHex = item(PanelHex, "ZlatistyPanelHex", QStringLiteral("Zlatistý"));
    StrbrPanelHex = item(PanelHex, "StrbrPanelHex", QStringLiteral("Stříbrošedý"));
    radio(PanelHex, {ZlatistyPanelHex, StrbrPanelHex});
    // The panel paper starts silver-grey, while the circle and line papers start golden.
    StrbrPanelHex->setChecked(true);

    MinceMenu = submenu(settings, "Mince1", QStringLiteral("Mince"));
    Stribro = item(MinceMenu, "Stribro", QStringLiteral("Stříbrné"));
    Zlato = item(MinceMenu, "Zlato", QStringLiteral("Zlaté"));
    radio(MinceMenu, {Stribro, Zlato});
    Stribro->setChecked(true);

    Zvuky = submenu(settings, "Zvuky1", QStringLiteral("Zvuky"));
    Zvonky = item(Zvuky, "Zvonky", QStringLiteral("Zvonky"));
    Zvonek = item(Zvuky, "Zvonek", QStringLiteral("Zvonek"));
    Harfa1 = item(Zvuky, "Harfa1", QStringLiteral("Harfa 1"));
    Harfa2 = item(Zvuky, "Harfa2", QStringLiteral("Harfa 2"));
    Hrom = item(Zvuky, "Hrom", QStringLiteral("Hrom"));
    Zadny = item(Zvuky, "Zadny", QStringLiteral("Žádný"));
    Zvuky->addSeparator();
    Nahoda = item(Zvuky, "Nahoda", QStringLiteral("Přehrávat náhodně"));
    // All seven sound items form one group despite the separator, with random play ticked by
    // default.
    radio(Zvuky, {Zvonky, Zvonek, Harfa1, Harfa2, Hrom, Zadny, Nahoda});
    Nahoda->setChecked(true);
    settings->addSeparator();

    Nastavovatmince1 = submenu(settings, "Nastavovatmince1", QStringLiteral("&Házení mincí"));
    Pocitacem = item(Nastavovatmince1, "Pocitacem", QStringLiteral("&Počítačem"));
    Rucne = item(Nastavovatmince1, "Rucne", QStringLiteral("&Ručně"));
    // Not exclusive: the stored settings may leave both unticked, and start-up then picks "by hand".
    Pocitacem->setCheckable(true);
    Rucne->setCheckable(true);
    Pocitacem->setChecked(true);
    // Fast rotation is a plain checkbox placed directly in Settings.
    RychleOtaceni = item(settings, "RychleOtaceni", QStringLiteral("Rychlé otáčení mincí"), true);

    UspTrigramu = submenu(settings, "UspTrigramu", QStringLiteral("Uspořádání &trigramů"));
    // Fu Si and Wen are separate checkboxes, not a group; only setTicks unticks Wen, and only when
    // Fu Si is ticked.
    FuSi = item(UspTrigramu, "FuSi", QStringLiteral("&Fu Si"), true);
    Wen = item(UspTrigramu, "Wen", QStringLiteral("&Wen"), true);
    settings->addSeparator();

    SoupisHex = item(settings, "SoupisHex", QStringLiteral("&Soupis Hexagramů..."));
    UklDoSouboru = submenu(settings, "UklDoSouboru", QStringLiteral("Ukládat do souboru"));
    // By default the hexagram number and the developing guide are saved, and the developing
    // hexagram is not.
    CisHexagramu = item(UklDoSouboru, "CisHexagramu", QStringLiteral("Číslo hexagramu"), true);
    CisHexagramu->setChecked(true);
    VvojHexagram = item(UklDoSouboru, "VvojHexagram", QStringLiteral("Vývojový hexagram"), true);
    VykladDH = item(UklDoSouboru, "VykladDH", QStringLiteral("Návod výkladu vývojového hexagramu"), true);
    VykladDH->setChecked(true);
    ZobrazitPanelDH = item(settings, "ZobrazitPanelDH", QStringLiteral("Zobrazit panel hexagramu"));
    settings->addSeparator();
    UlozNas1 = item(settings, "UlozNas1", QStringLiteral("&Uložit nastavení"));

    contents = bar->addMenu(QStringLiteral("O&bsah"));
    contents->setObjectName(QStringLiteral("Obsah1"));
    ObsahKnihy = item(contents, "ObsahKnihy", QStringLiteral("Obsah &Knihy proměn..."));
    NajitVKnize = item(contents, "NajitVKnize", QStringLiteral("&Najít v Knize proměn..."));
    Najtvuloenchsouborech1 = item(contents, "Najtvuloenchsouborech1", QStringLiteral("Najít v &souborech..."));
    DenikKonzultaci = item(contents, "DenikKonzultaci", QStringLiteral("&Deník konzultací..."));

    // The caller's window menu goes between Contents and Help.
    bar->addMenu(windowMenu);

    help = bar->addMenu(QStringLiteral("Nápo&věda"));
    help->setObjectName(QStringLiteral("Napoveda"));
    Napoveda1 = item(help, "Napoveda1", QStringLiteral("&Nápověda..."));
    OProgramu1 = item(help, "OProgramu1", QStringLiteral("&O programu..."));
}

void MainMenu::readTicks(StoredChoices &c) const
{
    // The two checkbox pairs are stored through their first item alone.
    c.fuSiTicked = FuSi->isChecked();
    c.byComputerTicked = Pocitacem->isChecked();
    c.saveMarker = CisHexagramu->isChecked();
    c.developing = VvojHexagram->isChecked();
    c.developingGuide = VykladDH->isChecked();
    c.wood = randomWood;
    // The first ticked of the four wood items gives 1..4, so Dřevo 3 gives 3. If none is ticked,
    // as when random is, randomWood stays.
    const auto woodItems = woods();
    for (int i = 0; i < 4; ++i)
        if (woodItems[i]->isChecked()) {
            c.wood = i + 1;
            break;
        }
    // Each paper pair is stored as one flag: golden ticked or not.
    c.circleGolden = ZlatistyObrTrig->isChecked();
    c.lineGolden = ZlatistyVykrCar->isChecked();
    c.panelGolden = ZlatistyPanelHex->isChecked();
    c.silverCoins = Stribro->isChecked();
    c.sound = randomSound;
    // Zvonky to Žádný give 1..6, so Hrom gives 5; random play leaves randomSound.
    const auto soundItems = sounds();
    for (int i = 0; i < 6; ++i)
        if (soundItems[i]->isChecked()) {
            c.sound = i + 1;
            break;
        }
    c.fastRotation = RychleOtaceni->isChecked();
}

// The reverse of readTicks. For the checkbox pairs, a true value ticks the first item and unticks
// the second; a false value unticks the first and leaves the second as it was.
void MainMenu::setTicks(const StoredChoices &c)
{
    FuSi->setChecked(c.fuSiTicked);
    if (c.fuSiTicked)
        Wen->setChecked(false);
    Pocitacem->setChecked(c.byComputerTicked);
    if (c.byComputerTicked)
        Rucne->setChecked(false);
    CisHexagramu->setChecked(c.saveMarker);
    VvojHexagram->setChecked(c.developing);
    // The save items follow their flags. Each radio group then gets one item ticked, which unticks
    // the previous one; a wood or sound outside 1..4 or 1..6, say 0 or 7, ticks the random item.
    VykladDH->setChecked(c.developingGuide);
    (c.wood >= 1 && c.wood <= 4 ? woods()[c.wood - 1] : NahodaD)->setChecked(true);
    (c.circleGolden ? ZlatistyObrTrig : StrbrObrTrig)->setChecked(true);
    (c.lineGolden ? ZlatistyVykrCar : StrbrVykrCar)->setChecked(true);
    (c.panelGolden ? ZlatistyPanelHex : StrbrPanelHex)->setChecked(true);
    (c.silverCoins ? Stribro : Zlato)->setChecked(true);
    (c.sound >= 1 && c.sound <= 6 ? sounds()[c.sound - 1] : Nahoda)->setChecked(true);
    // Fast rotation is a plain checkbox and takes the stored value as it is.
    RychleOtaceni->setChecked(c.fastRotation);
}
