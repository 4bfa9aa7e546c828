#include "mainwindow/mainwindow.h"

#include "about/aboutbox.h"
#include "about/help.h"
#include "documents/documentfiles.h"
#include "documents/documentprinting.h"
#include "documents/documentwindows.h"
#include "documents/findinfiles.h"
#include "documents/passworddialog.h"
#include "mainwindow/appearance.h"
#include "mainwindow/bookdisplay.h"
#include "mainwindow/consultationflow.h"
#include "mainwindow/editcommands.h"
#include "mainwindow/findinbooklink.h"
#include "mainwindow/hexagrampanel.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/notesbinding.h"
#include "mainwindow/trigramcircle.h"
#include "notes/noteswindow.h"
#include "platform/clock.h"
#include "platform/collapsepanel.h"
#include "platform/cursors.h"
#include "platform/descriptionpopup.h"
#include "platform/desktopweblauncher.h"
#include "platform/framestrippicture.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/resourcelookup.h"
#include "platform/tiledpicture.h"
#include "settings/appsettings.h"
#include "settings/settingserror.h"
#include "settings/settingsstore.h"

#include "platform/objectnames.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kCoinTurnInterval = 50;
constexpr int kSpinInterval = 20;
constexpr int kFastSpinInterval = 5;

// The coin buttons lie on the wood: dark, with white numbers.
const QString kCoinButtonStyle = QStringLiteral(
    "QPushButton { color: white; font-weight: bold; font-size: 14px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6b4a2f, stop:1 #3b2616);"
    " border: 1px solid #22150b; border-radius: 4px; }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #805a3a, stop:1 #4a301c); }"
    "QPushButton:pressed { background: #2e1d10; }"
    "QPushButton:disabled { color: #9c8a78; background: #4a3a2c; border-color: #3a2c20; }");

// The editor's designed font: "Arial CE" 18 pixels high at 120 pixels per inch, about 11 points.
constexpr int kEditorPointSize = 11;

} // namespace

MainWindow::MainWindow(const MainServices &services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_menu(std::make_unique<MainMenu>(menuBar()))
{
    setWindowTitle(QStringLiteral("Hexora"));
    createControls();
    m_appearance = std::make_unique<Appearance>(*this);
    m_documents = std::make_unique<DocumentWindows>(*this);
    m_circle = new TrigramCircle(*this);
    m_panel = new HexagramPanel(*this);
    m_flow = new ConsultationFlow(*this);
    m_edits = new EditCommands(*this);
    if (!m_services.web) {
        m_desktopWeb = std::make_unique<DesktopWebLauncher>();
        m_services.web = m_desktopWeb.get();
    }
    createSecondaryWindows();
    connectMenu();

    // 1. The stored choices: menu ticks, the document's font and colours.
    loadSettings();
    // 2. How fast a coin spins.
    const int spin = m_menu->RychleOtaceni->isChecked() ? kFastSpinInterval : kSpinInterval;
    for (FrameStripPicture *coin : m_controls.AnimatedImage)
        coin->setAnimationInterval(spin);
    // 3. is part of the look applied in step 1: the scratch editor takes the document's font.
    // 4. The pictures the choices name. With no arrangement ticked the circle shows King Wen.
    m_appearance->loadPanelPaper();
    if (!m_menu->FuSi->isChecked())
        m_menu->Wen->setChecked(true);
    m_appearance->loadCirclePicture();
    m_appearance->loadLinePaper();
    m_appearance->loadTableWood();
    // 5. The throw mode; with neither mode ticked the coins are set by hand.
    if (!m_menu->Pocitacem->isChecked())
        m_menu->Rucne->setChecked(true);
    m_flow->setUpThrowMode();
    // 6. The hexagram panel, sized from its paper.
    m_panel->layoutPanel();
    // 7. The table, laid out for the screen the window opens maximised on.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
    layoutTable(QSize(available.width(), available.height() - menuBar()->sizeHint().height()));
    // 8. The cursors that say whether a click acts.
    assignCursors();
    // 10. The first document, "Nový 1".
    m_documents->openNewDocument();
    // 11. The sound that follows a reading.
    m_appearance->chooseSound();
    // 12.
    m_menu->VykladDH->setEnabled(m_menu->VvojHexagram->isChecked());
}

MainWindow::~MainWindow() = default;

void MainWindow::createSecondaryWindows()
{
    // Created once, in this order, hidden; they live as long as the program.
    m_findInBook = new FindInBookLink(*this);
    m_findInFiles = new FindInFiles(*this, *m_documents, defaultFindInFilesPlace(mainWindowMeasures(*this).height), this);
    m_passwordDialog = new PasswordDialog(this);
    m_files = std::make_unique<DocumentFiles>(*m_documents, *this, *m_passwordDialog);
    m_findInFiles->useFileCommands(*m_files, *m_passwordDialog);
    m_book = new BookDisplay(*this); // the viewer, then the contents
    m_findInBook->attachViewer(m_book->viewer());
    m_about = new AboutBox(hexoraMaker(), *m_services.web, *m_services.prompts, this);
    if (!m_services.printer) {
        m_systemPrinter = std::make_unique<QtPrinter>();
        m_services.printer = m_systemPrinter.get();
    }
    m_printing = std::make_unique<DocumentPrinting>(*this, *m_controls.Memo1, *m_services.printer, this);
    m_notes = createNotesWindow(*this);
}

void MainWindow::createControls()
{
    MainControls &c = m_controls;
    c.Image1 = named(new TiledPicture(this), QStringLiteral("Image1"));
    setCentralWidget(c.Image1);
    QWidget *table = c.Image1;

    c.Image3 = named(new PictureBox(table), QStringLiteral("Image3"));
    for (int i = 0; i < 8; ++i)
        c.PaintBox[i] = named(new ClickArea(table), QStringLiteral("PaintBox%1").arg(i + 1));
    c.PaintBox9 = named(new ClickArea(table), QStringLiteral("PaintBox9"));

    static const char16_t *const kHints[] = {u"Hexagram jádra", u"Hexagram z opačných čar",
                                             u"Hexagram z otočených trigramů", u"Poznámky"};
    static const char *const kPictures[] = {"TlacJadro", "TlacOpacne", "TlacOtocene", "TlacPoznamky"};
    for (int i = 0; i < 4; ++i) {
        auto *button = named(new PictureButton(table), QStringLiteral("ExplorerButton%1").arg(i + 1));
        button->setPicture(ResourceLookup::picture(QLatin1String(kPictures[i])));
        button->setToolTip(QString::fromUtf16(kHints[i]));
        button->setEnabled(false);
        c.ExplorerButton[i] = button;
    }

    for (int k = 0; k < 3; ++k) {
        c.AnimatedImage[k] = named(new FrameStripPicture(table), QStringLiteral("AnimatedImage%1").arg(k + 1));
        auto *button = named(new QPushButton(QStringLiteral("&%1").arg(k + 1), table), QStringLiteral("Button%1").arg(k + 1));
        button->setStyleSheet(kCoinButtonStyle);
        button->setFocusPolicy(Qt::NoFocus);
        c.Button[k] = button;
    }

    c.Image2 = named(new PictureBox(table), QStringLiteral("Image2"));
    c.Image2->setToolTip(QStringLiteral("Vykreslit čáru"));

    c.RichEdit2 = named(new QTextEdit(table), QStringLiteral("RichEdit2"));
    c.RichEdit2->setAcceptRichText(false);
    c.RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.RichEdit2->setLineWrapMode(QTextEdit::WidgetWidth);
    c.RichEdit3 = named(new QTextEdit(table), QStringLiteral("RichEdit3"));
    c.RichEdit3->setAcceptRichText(false);
    c.RichEdit3->hide();
    c.Memo1 = named(new QPlainTextEdit(table), QStringLiteral("Memo1"));
    c.Memo1->hide();

    c.RichView1 = named(new DescriptionPopup(table), QStringLiteral("RichView1"));
    c.RichView1->hide();

    c.MMCollapsePanel1 = named(new CollapsePanel(table), QStringLiteral("MMCollapsePanel1"));
    c.MMCollapsePanel1->setCaption(QStringLiteral("Doplňkový hexagram"));
    c.MMCollapsePanel1->hide();

    c.Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    c.Timer1->setInterval(kCoinTurnInterval);
}

void MainWindow::layoutTable(QSize clientSize)
{
    MainControls &c = m_controls;
    m_layout = computeMainLayout(clientSize, c.Image3->picture().size(), c.Image2->picture().size());
    c.Image1->setFixedSize(clientSize);
    c.Image3->setGeometry(m_layout.circle);
    c.PaintBox9->setGeometry(m_layout.band);
    for (int i = 0; i < 8; ++i)
        c.PaintBox[i]->setGeometry(m_layout.trigramAreas[i]);
    for (int i = 0; i < 4; ++i)
        c.ExplorerButton[i]->setGeometry(m_layout.circleButtons[i]);
    for (int k = 0; k < 3; ++k) {
        c.AnimatedImage[k]->move(m_layout.coins[k].topLeft());
        c.Button[k]->setGeometry(m_layout.coinButtons[k]);
    }
    c.Image2->setGeometry(m_layout.paper);
    c.RichEdit2->setGeometry(m_layout.editor);
    // The click areas lie over the picture, the buttons over both.
    for (ClickArea *area : c.PaintBox)
        area->raise();
    c.PaintBox9->raise();
    for (PictureButton *button : c.ExplorerButton)
        button->raise();
    c.MMCollapsePanel1->raise();
    c.RichView1->raise();
    m_laidOut = true;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The layout was first made for the screen's size; once the window manager has shown the
    // window maximised, the true client size is known, and the table is laid out for it once.
    if (!m_userSawLayout && isVisible() && isMaximized()) {
        m_userSawLayout = true;
        if (centralWidget()->size() != m_controls.Image1->size())
            layoutTable(event->size().shrunkBy(QMargins(0, menuBar()->height(), 0, 0)));
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_state.activatedOnce) {
        m_state.activatedOnce = true;
        emit firstActivation();
    }
}

void MainWindow::assignCursors()
{
    const QCursor hand = hexoraCursor(CursorKind::Hand);
    const QCursor blocked = hexoraCursor(CursorKind::BlockedHand);
    for (ClickArea *area : m_controls.PaintBox)
        area->setCursor(hand);
    m_controls.PaintBox9->setCursor(hand);
    m_controls.RichView1->setCursor(hand);
    for (int i = 0; i < 3; ++i)
        m_controls.ExplorerButton[i]->setCursors(hand, blocked);
    m_controls.ExplorerButton[3]->setCursors(hand, blocked);
}

void MainWindow::connectMenu()
{
    MainMenu &m = *m_menu;
    Appearance *look = m_appearance.get();
    connect(m.Exit1, &QAction::triggered, this, &QWidget::close);
    connect(m.New1, &QAction::triggered, this, &MainWindow::startNewConsultation);
    connect(m.Open1, &QAction::triggered, this, [this] { m_files->openCommand(); });
    connect(m.Save1, &QAction::triggered, this, [this] { m_files->saveDocument(true); });
    connect(m.SaveAs1, &QAction::triggered, this, [this] { m_files->saveDocumentAs(); });
    connect(m.ZavOkno, &QAction::triggered, this, [this] { m_documents->closeCurrentWindow(); });
    connect(m.Barvapozad1, &QAction::triggered, look, &Appearance::chooseBackgroundColour);
    connect(m.Font1, &QAction::triggered, look, &Appearance::chooseFont);
    connect(m.Systmovbarvy1, &QAction::triggered, look, &Appearance::useSystemColours);
    connect(m.Systmovbarvy1, &QAction::triggered, m_notes, &NotesWindow::followEditorLook);
    connect(m.PuvodniNastaveni, &QAction::triggered, this, &MainWindow::restoreDefaults);
    connect(m.UlozNas1, &QAction::triggered, this, &MainWindow::saveSettings);
    connect(m.Najtvuloenchsouborech1, &QAction::triggered, m_findInFiles, &FindInFiles::showInFront);
    DocumentPrinting *printing = m_printing.get();
    connect(m.Vzhledstrnky1, &QAction::triggered, printing, &DocumentPrinting::showMarginsDialog);
    connect(m.Tisk, &QAction::triggered, printing, &DocumentPrinting::printDocument);
    connect(m.PrintSetup1, &QAction::triggered, printing, &DocumentPrinting::printerSetup);
    connect(m.OProgramu1, &QAction::triggered, m_about, &AboutBox::showBox);
    connect(m.Napoveda1, &QAction::triggered, this,
            [this] { showHelpPage(hexoraMaker().helpAddress, *m_services.web, *m_services.prompts); });
    for (QAction *a : {m.Drevo1, m.Drevo2, m.Drevo3, m.Drevo4, m.NahodaD})
        connect(a, &QAction::triggered, look, &Appearance::pickWood);
    for (QAction *a : {m.ZlatistyObrTrig, m.StrbrObrTrig})
        connect(a, &QAction::triggered, look, &Appearance::pickCirclePaper);
    for (QAction *a : {m.ZlatistyVykrCar, m.StrbrVykrCar})
        connect(a, &QAction::triggered, look, &Appearance::pickLinePaper);
    for (QAction *a : {m.ZlatistyPanelHex, m.StrbrPanelHex})
        connect(a, &QAction::triggered, look, &Appearance::pickPanelPaper);
    for (QAction *a : {m.Stribro, m.Zlato})
        connect(a, &QAction::triggered, look, &Appearance::pickCoinMetal);
    for (QAction *a : {m.Zvonky, m.Zvonek, m.Harfa1, m.Harfa2, m.Hrom, m.Zadny, m.Nahoda})
        connect(a, &QAction::triggered, look, &Appearance::pickSound);
    connect(m.RychleOtaceni, &QAction::triggered, this, [this](bool fast) {
        for (FrameStripPicture *coin : m_controls.AnimatedImage)
            coin->setAnimationInterval(fast ? kFastSpinInterval : kSpinInterval);
    });
    connect(m.FuSi, &QAction::triggered, this, [this] {
        m_menu->FuSi->setChecked(true);
        m_menu->Wen->setChecked(false);
        m_appearance->loadCirclePicture();
    });
    connect(m.Wen, &QAction::triggered, this, [this] {
        m_menu->Wen->setChecked(true);
        m_menu->FuSi->setChecked(false);
        m_appearance->loadCirclePicture();
    });
    connect(m.VvojHexagram, &QAction::triggered, this, [this](bool on) { m_menu->VykladDH->setEnabled(on); });
    connect(m.settings, &QMenu::aboutToShow, this, &MainWindow::updateSettingsMenu);
}

void MainWindow::updateSettingsMenu()
{
    const bool lowerChosen = m_state.circleState == CircleState::LowerChosen;
    m_menu->FuSi->setEnabled(!lowerChosen);
    m_menu->Wen->setEnabled(!lowerChosen);
    m_menu->ZobrazitPanelDH->setEnabled(m_state.readingPresent && !m_controls.MMCollapsePanel1->isVisible());
}

StoredChoices MainWindow::currentChoices() const
{
    const MainMenu &m = *m_menu;
    StoredChoices c;
    c.editorFont = m_appearance->editorFont();
    c.editorBackground = m_appearance->editorBackground();
    c.fuSiTicked = m.FuSi->isChecked();
    c.byComputerTicked = m.Pocitacem->isChecked();
    c.panelTop = m_controls.MMCollapsePanel1->y();
    c.panelLeft = m_controls.MMCollapsePanel1->x();
    c.saveMarker = m.CisHexagramu->isChecked();
    c.developing = m.VvojHexagram->isChecked();
    c.developingGuide = m.VykladDH->isChecked();
    c.wood = randomWood;
    const auto woods = m.woods();
    for (int i = 0; i < 4; ++i)
        if (woods[i]->isChecked()) {
            c.wood = i + 1;
            break;
        }
    c.circleGolden = m.ZlatistyObrTrig->isChecked();
    c.lineGolden = m.ZlatistyVykrCar->isChecked();
    c.panelGolden = m.ZlatistyPanelHex->isChecked();
    c.silverCoins = m.Stribro->isChecked();
    c.sound = randomSound;
    const auto sounds = m.sounds();
    for (int i = 0; i < 6; ++i)
        if (sounds[i]->isChecked()) {
            c.sound = i + 1;
            break;
        }
    c.fastRotation = m.RychleOtaceni->isChecked();
    c.installDir = m_installDir;
    return c;
}

void MainWindow::applyChoices(const StoredChoices &c)
{
    MainMenu &m = *m_menu;
    m_appearance->setEditorLook(c.editorFont, c.editorBackground);
    m.FuSi->setChecked(c.fuSiTicked);
    if (c.fuSiTicked)
        m.Wen->setChecked(false);
    m.Pocitacem->setChecked(c.byComputerTicked);
    if (c.byComputerTicked)
        m.Rucne->setChecked(false);
    if (c.panelTop && c.panelLeft)
        m_controls.MMCollapsePanel1->move(*c.panelLeft, *c.panelTop);
    m.CisHexagramu->setChecked(c.saveMarker);
    m.VvojHexagram->setChecked(c.developing);
    m.VykladDH->setChecked(c.developingGuide);
    (c.wood >= 1 && c.wood <= 4 ? m.woods()[c.wood - 1] : m.NahodaD)->setChecked(true);
    (c.circleGolden ? m.ZlatistyObrTrig : m.StrbrObrTrig)->setChecked(true);
    (c.lineGolden ? m.ZlatistyVykrCar : m.StrbrVykrCar)->setChecked(true);
    (c.panelGolden ? m.ZlatistyPanelHex : m.StrbrPanelHex)->setChecked(true);
    (c.silverCoins ? m.Stribro : m.Zlato)->setChecked(true);
    (c.sound >= 1 && c.sound <= 6 ? m.sounds()[c.sound - 1] : m.Nahoda)->setChecked(true);
    m.RychleOtaceni->setChecked(c.fastRotation);
}

void MainWindow::loadSettings()
{
    SettingsStore store;
    StoredChoices choices = designedChoices();
    const QStringList errors = LoadSettings(store, choices);
    applyChoices(choices);
    m_installDir = resolveInstallDir(choices);
    for (const QString &error : errors)
        m_services.prompts->error(error);
}

void MainWindow::saveSettings()
{
    SettingsStore store;
    const WindowPlaces places{m_book->viewerPlace(), m_book->contentsPlace(), m_findInBook->place(),
                              m_findInFiles->pos()};
    const QStringList errors = SaveSettings(store, currentChoices(), places);
    for (const QString &error : errors)
        m_services.prompts->error(error);
}

void MainWindow::restoreDefaults()
{
    const StoredChoices restored = restoredDefaults(currentChoices());
    // Only the ticks and the document's look change now; the pictures, coins and sound in use stay
    // until their item is next picked or the program starts again.
    const bool guideEnabled = m_menu->VykladDH->isEnabled();
    applyChoices(restored);
    m_menu->VykladDH->setEnabled(guideEnabled);
    m_book->restorePlaces();
    m_findInBook->restorePlace();
    m_findInFiles->move(defaultFindInFilesPlace(mainWindowMeasures(*this).height));
    m_notes->followEditorLook();
    const QRect circle = m_layout.circle;
    m_controls.MMCollapsePanel1->move(circle.right() + 1 - 20, circle.top() + 10);
}

void MainWindow::setBookContentsEnabled(bool enabled)
{
    m_book->setContentsEnabled(enabled);
}

void MainWindow::closeBookWindowsByF9()
{
    m_book->closeByF9();
}

void MainWindow::focusBookWindowsByTab()
{
    m_book->focusByTab();
}

bool MainWindow::printJobRunning() const
{
    return m_printing && m_printing->isPrinting();
}

bool MainWindow::notesOpen() const
{
    return m_notes && m_notes->isOpen();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A note with changes gets its own question first; Cancel there keeps the program running.
    if (notesOpen() && !m_notes->close()) {
        event->ignore();
        return;
    }
    if (m_documents->queryCloseProgram())
        event->accept();
    else
        event->ignore();
}

QTextEdit *MainWindow::editor()
{
    return m_controls.RichEdit2;
}

QString MainWindow::caption() const
{
    return windowTitle();
}

void MainWindow::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QMenu *MainWindow::windowMenu()
{
    return m_menu->windows;
}

std::array<QAction *, 9> MainWindow::windowEntries()
{
    return m_menu->Okno;
}

void MainWindow::clearPanelSelection()
{
    m_panel->clearSelection();
}

void MainWindow::redrawPanel()
{
    m_panel->redraw();
}

void MainWindow::setPanelVisible(bool visible)
{
    m_panel->setPanelVisible(visible);
}

void MainWindow::setCoinButtonsEnabled(bool enabled)
{
    for (QPushButton *button : m_controls.Button)
        button->setEnabled(enabled);
}

void MainWindow::setThrowModeMenuEnabled(bool enabled)
{
    m_menu->Nastavovatmince1->setEnabled(enabled);
}

void MainWindow::setLinePaperMenuEnabled(bool enabled)
{
    m_menu->PapVykrCar->setEnabled(enabled);
}

void MainWindow::startNewConsultation()
{
    m_flow->newConsultation();
}

bool MainWindow::saveMarkerChecked() const
{
    return m_menu->CisHexagramu->isChecked();
}

QString MainWindow::documentsFolder() const
{
    return m_installDir + QStringLiteral("/Data");
}
