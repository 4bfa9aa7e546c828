#include "mainwindow/mainwindow.h"

#include "about/aboutbox.h"
#include "about/help.h"
#include "book/bookcontents.h"
#include "book/bookviewer.h"
#include "book/bookwindow.h"
#include "book/findinbook.h"
#include "documents/documentfiles.h"
#include "documents/documentprinting.h"
#include "documents/documentwindows.h"
#include "documents/findinfiles.h"
#include "documents/pagemarginsdialog.h"
#include "documents/passworddialog.h"
#include "journal/journalplace.h"
#include "journal/journalwindow.h"
#include "mainwindow/appearance.h"
#include "mainwindow/application.h"
#include "mainwindow/bookdisplay.h"
#include "mainwindow/commandline.h"
#include "mainwindow/consultationflow.h"
#include "mainwindow/editcommands.h"
#include "mainwindow/hexagrampanel.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/tablekeys.h"
#include "mainwindow/trigramcircle.h"
#include "model/hexagram.h"
#include "notes/note.h"
#include "notes/noteswindow.h"
#include "platform/altkeyfilter.h"
#include "platform/collapsepanel.h"
#include "platform/desktopweblauncher.h"
#include "platform/framestrippicture.h"
#include "platform/objectnames.h"
#include "platform/paths.h"
#include "platform/picturebox.h"
#include "platform/printer.h"
#include "platform/resourcelookup.h"
#include "platform/prompts.h"
#include "platform/tiledpicture.h"
#include "settings/appsettings.h"
#include "settings/settingsstore.h"
#include "settings/windowfit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {

QRect primaryScreenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

// Tables wider than this draw the ring of an old yang line in its wide box.
constexpr int kWideTable = 700;

// The table is lit from the upper left: whatever lies on it casts its shadow down and to the
// right. A sheet lying flat has a dark, sharp contact shadow along its edge and a soft one a little
// further out; a coin in the air throws a wider, fainter shadow further away than one at rest.
void castShadowsOnTable(const QWidget &table)
{
    const ShadowLayers sheet{{{0.5, 1}, 1, 0.30}, {{2, 3}, 3.5, 0.25}};
    const ShadowLayers resting{{{1.5, 2.5}, 2, 0.40}};
    const ShadowLayers spinning{{{4, 6}, 4, 0.22}};
    const ShadowLayers panel{{{4, 6}, 6, 0.35}};
    constexpr auto direct = Qt::FindDirectChildrenOnly;
    // The trigram circle and the line paper.
    for (const char *name : {"Image3", "Image2"})
        if (auto *sheetOnTable = table.findChild<PictureBox *>(QLatin1String(name), direct))
            sheetOnTable->setShadowLayers(sheet);
    for (int k = 1; k <= 3; ++k) {
        if (auto *coin = table.findChild<FrameStripPicture *>(QStringLiteral("AnimatedImage%1").arg(k), direct)) {
            coin->setShadowLayers(resting, spinning);
            // Both strips show a face lying flat at frames 0 and 6.
            coin->setRestingFrames({0, 6});
        }
    }
    if (auto *hexagramPanel = table.findChild<CollapsePanel *>(QStringLiteral("MMCollapsePanel1"), direct))
        hexagramPanel->setShadowLayers(panel);
}

} // namespace

MainWindow::MainWindow(const MainServices &services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
{
    setWindowTitle(QStringLiteral("Hexora"));
    if (!m_services.web) {
        m_desktopWeb = std::make_unique<DesktopWebLauncher>();
        m_services.web = m_desktopWeb.get();
    }
    if (!m_services.printer) {
        m_systemPrinter = std::make_unique<QtPrinter>();
        m_services.printer = m_systemPrinter.get();
    }
    // The stored choices first: the pictures they name decode on other threads while the window
    // is being built. The settings file is read once for everything that starts from it.
    SettingsStore settings;
    settings.open(false);
    StoredChoices choices = readSettings(settings);
    Appearance::preloadPictures(choices, *m_services.clock);
    createTable();
    createParts();
    castShadowsOnTable(*m_table);
    createSecondaryWindows(settings);
    settings.close();
    connectDocuments();
    connectConsultation();
    connectCircleAndBook();
    connectNotes();
    connectMenu();
    connectKeys();
    setUpFromSettings(choices);
    ResourceLookup::forgetPreloaded();
    releaseMemoryAfterFirstPaint(*this);
}

MainWindow::~MainWindow()
{
    // The find in the book watches the book viewer, which is older and so would go first.
    delete m_findInBook.ifMade();
}

// The wood fills the client area; the document editor and the two hidden helpers of printing
// and pasting lie on it.
void MainWindow::createTable()
{
    m_table = named(new TiledPicture(this), "Image1");
    m_table->setAccessibleName(QStringLiteral("Stůl"));
    setCentralWidget(m_table);

    m_editor = named(new QTextEdit(m_table), "RichEdit2");
    m_editor->setAccessibleName(QStringLiteral("Dokument"));
    m_editor->setAcceptRichText(false);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editor->setLineWrapMode(QTextEdit::WidgetWidth);
    m_scratch = named(new QTextEdit(m_table), "RichEdit3");
    m_scratch->setAcceptRichText(false);
    m_scratch->hide();
    m_memo = named(new QPlainTextEdit(m_table), "Memo1");
    m_memo->hide();
}

void MainWindow::createParts()
{
    Prompts &prompts = *m_services.prompts;
    m_documents = std::make_unique<DocumentWindows>(*this);
    m_menu = std::make_unique<MainMenu>(menuBar(), m_documents->windowMenu());
    m_appearance = new Appearance(*m_menu, *m_services.clock, *m_services.sound, prompts, this);
    m_circle = new TrigramCircle(m_table, m_state, *m_appearance, this);
    m_panel = new HexagramPanel(m_table, m_state, *m_appearance, this);
    m_flow = new ConsultationFlow(m_table, m_state, *m_documents, *m_appearance, prompts, *m_services.clock, this);
    const MainMenu &m = *m_menu;
    // The editing keys act on the table's document only: the book viewer, the find windows and
    // the notes are windows of their own whose copy key copies their own selection.
    for (QAction *a : {m.Cut1, m.Copy1, m.Paste1}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_table->addAction(a);
    }
    m_edits = new EditCommands(*m_editor, *m_memo, prompts, {m.Cut1, m.Copy1, m.Paste1, m.Odstranit2, m.Vybratve1}, this);
    m_keys = new TableKeys(this);
    qApp->installEventFilter(new AltKeyFilter(this));
}

void MainWindow::createSecondaryWindows(SettingsStore &settings)
{
    // The book windows and the password dialog are made now, hidden; the others on first use.
    m_passwordDialog = new PasswordDialog(this);
    m_files = std::make_unique<DocumentFiles>(*m_documents, *this, *m_passwordDialog);
    m_book = new BookDisplay(this, m_state); // the viewer, then the contents
    m_printing = std::make_unique<DocumentPrinting>(*this, *m_memo, *m_services.printer, this);
    m_startupProblems += m_printing->loadStoredMargins(settings);
    m_findInBook.setMake([this] { return makeFindInBook(); });
    m_findInFiles.setMake([this] { return makeFindInFiles(); });
    m_notes.setMake([this] { return makeNotes(); });
    m_journal.setMake([this] { return makeJournal(); });
    m_about.setMake([this] { return makeAbout(); });

    const MainWindowMeasures main = measuresOf(*this);
    const WindowPlaces defaults{defaultViewerPlace(main), defaultContentsPlace(main), defaultFindInBookPlace(main),
                                defaultFindInFilesPlace(main.height), defaultJournalPlace(primaryScreenArea())};
    placeSecondaryWindows(LoadWindowPlaces(settings, defaults, &m_startupProblems));
}

FindInBook *MainWindow::makeFindInBook()
{
    auto *find = new FindInBook(*m_services.prompts, nullptr, this);
    find->setViewer(&m_book->viewer());
    TrigramCircle *circle = m_circle;
    connect(find, &FindInBook::circleResetRequested, circle, &TrigramCircle::resetCircle);
    connect(find, &FindInBook::hexagramFound, circle, &TrigramCircle::showFound);
    connect(circle, &TrigramCircle::upperTrigramChosen, find, &FindInBook::disableNextHexagram);
    placeFindWindow(*find, m_places.findInBook);
    return find;
}

FindInFiles *MainWindow::makeFindInFiles()
{
    auto *find = new FindInFiles(*this, *m_documents, this);
    find->useFileCommands(*m_files, *m_passwordDialog);
    placeFindWindow(*find, m_places.findInFiles);
    return find;
}

NotesWindow *MainWindow::makeNotes()
{
    // The notes file lies in the installation folder, known once the settings are read; the
    // note's text follows the document's look as it is when the window opens.
    const auto notesFile = [this] { return notesFilePath(m_installDir); };
    const auto editorLook = [this] {
        return NotesWindow::Look{m_appearance->font(), m_appearance->textColour(), m_appearance->backgroundColour()};
    };
    auto *notes = new NotesWindow(*m_services.prompts, notesFile, editorLook, this);
    // Both "Poznámky" buttons wait while a note is open.
    for (bool open : {true, false}) {
        connect(notes, open ? &NotesWindow::opened : &NotesWindow::closed, this, [this, open] {
            m_panel->setNotesOpen(open);
            m_circle->setNotesOpen(open);
        });
    }
    return notes;
}

JournalWindow *MainWindow::makeJournal()
{
    // It reads the documents folder each time it is shown.
    auto *journal = new JournalWindow([this] { return documentsFolder(); }, *m_services.prompts, *m_passwordDialog, this);
    journal->setPlace(m_places.journal);  // fitted when it is shown: its size is not known before
    connect(journal, &JournalWindow::openRequested, this, [this](const QString &path) { m_files->openDocumentFile(path); });
    return journal;
}

AboutBox *MainWindow::makeAbout()
{
    return new AboutBox(hexoraMaker(), *m_services.web, *m_services.prompts, this);
}

// Every window opens where it can be seen, whatever the stored numbers and the screens are now:
// a window kept on a monitor since unplugged comes back onto one that is there. A window not made
// yet is fitted when it is made.
void MainWindow::placeSecondaryWindows(const WindowPlaces &places)
{
    const QList<QRect> screens = availableScreenAreas();
    const QSize bookMinimum(150, 100);
    m_book->setPlaces(fitWindowPlace(places.bookViewer, screens, bookMinimum),
                      fitWindowPlace(places.bookContents, screens, bookMinimum));
    m_places = places;
    if (FindInBook *find = m_findInBook.ifMade())
        placeFindWindow(*find, places.findInBook);
    if (FindInFiles *find = m_findInFiles.ifMade())
        placeFindWindow(*find, places.findInFiles);
    if (JournalWindow *journal = m_journal.ifMade())
        journal->setPlace(places.journal);
}

// The find windows keep the size they are made with; only their place is stored.
void MainWindow::placeFindWindow(QWidget &window, QPoint place) const
{
    const QSize size = window.size();
    window.move(fitWindowPlace(QRect(place, size), availableScreenAreas(), size).topLeft());
}

// Where each window is now; a window never made is where it would open.
WindowPlaces MainWindow::currentPlaces() const
{
    WindowPlaces places = m_places;
    places.bookViewer = m_book->viewerPlace();
    places.bookContents = m_book->contentsPlace();
    if (const FindInBook *find = m_findInBook.ifMade())
        places.findInBook = find->pos();
    if (const FindInFiles *find = m_findInFiles.ifMade())
        places.findInFiles = find->pos();
    if (const JournalWindow *journal = m_journal.ifMade())
        places.journal = journal->place();
    return places;
}

void MainWindow::connectDocuments()
{
    DocumentWindows *documents = m_documents.get();
    connect(documents, &DocumentWindows::captionChanged, this, &QWidget::setWindowTitle);
    connect(documents, &DocumentWindows::documentChanged, m_panel, &HexagramPanel::clearSelection);
    connect(documents, &DocumentWindows::currentDocumentShown, m_flow, &ConsultationFlow::showDocumentFigure);
    connect(documents, &DocumentWindows::lastDocumentClosed, m_flow, &ConsultationFlow::newConsultation);
    connect(m_edits, &EditCommands::documentEdited, documents, &DocumentWindows::markModified);
    connect(m_printing.get(), &DocumentPrinting::printingChanged, m_edits, &EditCommands::setMemoBusy);
}

void MainWindow::connectConsultation()
{
    MainMenu &m = *m_menu;
    ConsultationFlow *flow = m_flow;
    connect(flow, &ConsultationFlow::newConsultationStarted, m_panel, &HexagramPanel::clearSelection);
    connect(flow, &ConsultationFlow::throwInProgress, this, [this](bool inProgress) {
        // Each line of a figure under way clears the circle, and both the circle and the
        // contents would overwrite the figure until it is finished or cancelled.
        m_circle->setAreasBlocked(inProgress);
        if (inProgress)
            m_circle->resetCircle();
        m_book->setContentsEnabled(!inProgress);
        m_menu->SoupisHex->setEnabled(!inProgress);
    });
    connect(flow, &ConsultationFlow::throwModeLocked, m.Nastavovatmince1, [&m](bool locked) { m.Nastavovatmince1->setEnabled(!locked); });
    connect(flow, &ConsultationFlow::linePaperLocked, m.PapVykrCar, [&m](bool locked) { m.PapVykrCar->setEnabled(!locked); });
    connect(flow, &ConsultationFlow::cancelAvailable, m.Zrusit1, &QAction::setEnabled);
    connect(flow, &ConsultationFlow::readingPresentChanged, m_panel, &HexagramPanel::showReading);
    connect(flow, &ConsultationFlow::readingPresentChanged, this, [this](bool present) { m_files->setReadingPresent(present); });
    connect(flow, &ConsultationFlow::readingWritten, m_appearance, &Appearance::playChosenSound);
    connect(flow, &ConsultationFlow::pressed, m_circle, &TrigramCircle::hideDescriptionOn);
    connect(m_table, &TiledPicture::pressed, m_circle, &TrigramCircle::hideDescriptionOn);
    connect(m_panel, &HexagramPanel::showRequested, m_circle, &TrigramCircle::showFigure);
}

void MainWindow::connectCircleAndBook()
{
    TrigramCircle *circle = m_circle;
    BookDisplay *book = m_book;
    connect(circle, &TrigramCircle::hexagramChosen, book, &BookDisplay::fillViewer);
    connect(&book->contents(), &BookContents::entryActivated, circle, &TrigramCircle::showHexagram);
    connect(&book->contents(), &BookContents::activatedWithoutEntry, circle, &TrigramCircle::resetCircle);
    // The user closed the viewer: the circle is cleared with it (the contents window, when shown,
    // takes the focus by itself). The find in the book follows the viewer's showing and hiding.
    connect(&book->viewer(), &BookWindow::closed, circle, &TrigramCircle::resetCircle);
    connect(book, &BookDisplay::circleResetRequested, circle, &TrigramCircle::resetCircle);
}

void MainWindow::connectNotes()
{
    connect(m_panel, &HexagramPanel::notesRequested, this, &MainWindow::showNote);
    connect(m_circle, &TrigramCircle::notesRequested, this, &MainWindow::showNote);
}

void MainWindow::showNote(const Figure &figure, const QString &heading)
{
    m_notes.get().OpenNotes(NoteKey(figure), heading);
}

void MainWindow::connectMenu()
{
    MainMenu &m = *m_menu;
    Appearance *look = m_appearance;
    DocumentPrinting *printing = m_printing.get();
    connect(m.New1, &QAction::triggered, m_flow, &ConsultationFlow::newConsultation);
    connect(m.Open1, &QAction::triggered, this, [this] { m_files->openCommand(); });
    connect(m.Save1, &QAction::triggered, this, [this] { m_files->saveDocument(true); });
    connect(m.SaveAs1, &QAction::triggered, this, [this] { m_files->saveDocumentAs(); });
    connect(m.ZavOkno, &QAction::triggered, m_documents.get(), &DocumentWindows::closeCurrentWindow);
    connect(m.Vzhledstrnky1, &QAction::triggered, printing, &DocumentPrinting::showMarginsDialog);
    connect(m.Tisk, &QAction::triggered, printing, &DocumentPrinting::printDocument);
    connect(m.PrintSetup1, &QAction::triggered, printing, &DocumentPrinting::printerSetup);
    connect(m.Exit1, &QAction::triggered, this, &QWidget::close);

    connect(m.edit, &QMenu::aboutToShow, m_edits, &EditCommands::updateEditMenu);
    connect(m.Zrusit1, &QAction::triggered, m_flow, &ConsultationFlow::cancelConsultation);

    connect(m.Barvapozad1, &QAction::triggered, look, &Appearance::chooseBackgroundColour);
    connect(m.Font1, &QAction::triggered, look, &Appearance::chooseFont);
    connect(m.Systmovbarvy1, &QAction::triggered, look, &Appearance::useSystemColours);
    // A note window not made yet takes the whole look when it first opens.
    connect(m.Systmovbarvy1, &QAction::triggered, this, [this] {
        if (NotesWindow *notes = m_notes.ifMade())
            notes->followEditorLook();
    });
    connect(look, &Appearance::editorLookChanged, this, &MainWindow::applyEditorLook);
    connect(m.PuvodniNastaveni, &QAction::triggered, this, &MainWindow::restoreDefaults);
    for (QAction *a : {m.Drevo1, m.Drevo2, m.Drevo3, m.Drevo4, m.NahodaD})
        connect(a, &QAction::triggered, this,
                [this] { m_table->setPicture(m_appearance->tableWood(m_table->devicePixelRatioF())); });
    for (QAction *a : {m.ZlatistyObrTrig, m.StrbrObrTrig})
        connect(a, &QAction::triggered, m_circle, &TrigramCircle::reloadPicture);
    for (QAction *a : {m.ZlatistyVykrCar, m.StrbrVykrCar})
        connect(a, &QAction::triggered, m_flow, &ConsultationFlow::reloadPaper);
    for (QAction *a : {m.ZlatistyPanelHex, m.StrbrPanelHex})
        connect(a, &QAction::triggered, m_panel, &HexagramPanel::reloadPaper);
    for (QAction *a : {m.Stribro, m.Zlato})
        connect(a, &QAction::triggered, m_flow, &ConsultationFlow::reloadCoinStrips);
    for (QAction *a : {m.Zvonky, m.Zvonek, m.Harfa1, m.Harfa2, m.Hrom, m.Zadny, m.Nahoda})
        connect(a, &QAction::triggered, look, &Appearance::pickSound);

    connect(m.Pocitacem, &QAction::triggered, this, [this] { setThrowMode(true); });
    connect(m.Rucne, &QAction::triggered, this, [this] { setThrowMode(false); });
    connect(m.RychleOtaceni, &QAction::toggled, m_flow, &ConsultationFlow::setFastRotation);
    connect(m.FuSi, &QAction::triggered, this, [this] { setArrangement(true); });
    connect(m.Wen, &QAction::triggered, this, [this] { setArrangement(false); });
    connect(m.SoupisHex, &QAction::triggered, m_book, &BookDisplay::showContents);
    connect(m.CisHexagramu, &QAction::toggled, this, [this](bool saved) { m_files->setMarkerSaved(saved); });
    const auto readingOptions = [this, &m] {
        m_flow->setReadingOptions({m.VvojHexagram->isChecked(), m.VykladDH->isChecked()});
    };
    connect(m.VvojHexagram, &QAction::toggled, this, readingOptions);
    connect(m.VykladDH, &QAction::toggled, this, readingOptions);
    connect(m.VvojHexagram, &QAction::triggered, m.VykladDH, &QAction::setEnabled);
    connect(m.ZobrazitPanelDH, &QAction::triggered, this, [this] { m_panel->setPanelVisible(true); });
    connect(m.UlozNas1, &QAction::triggered, this, &MainWindow::saveSettings);
    connect(m.settings, &QMenu::aboutToShow, this, &MainWindow::updateSettingsMenu);

    connect(m.ObsahKnihy, &QAction::triggered, m_book, &BookDisplay::showContents);
    connect(m.NajitVKnize, &QAction::triggered, this, [this] { m_findInBook.get().showInFront(); });
    connect(m.Najtvuloenchsouborech1, &QAction::triggered, this, [this] { m_findInFiles.get().showInFront(); });
    connect(m.DenikKonzultaci, &QAction::triggered, this, [this] { m_journal.get().showInFront(); });

    connect(m.Napoveda1, &QAction::triggered, new HelpCommand(hexoraMaker().helpAddress, *m_services.web, this),
            &HelpCommand::open);
    connect(m.OProgramu1, &QAction::triggered, this, [this] { m_about.get().showBox(); });
}

void MainWindow::connectKeys()
{
    m_editor->installEventFilter(this);
    connect(m_keys, &TableKeys::trigramKey, this, [this](int place, bool click, bool describe) {
        if (click)
            m_circle->leftClick(place);
        if (describe)
            m_circle->showDescription(place);
    });
    connect(m_keys, &TableKeys::closeBookWindowsKey, m_book, &BookDisplay::closeByF9);
    connect(m_keys, &TableKeys::paperKey, m_flow, &ConsultationFlow::paperClicked);
    connect(m_keys, &TableKeys::escapeKey, this, &MainWindow::escapePressed);
    connect(m_keys, &TableKeys::tabKey, m_book, &BookDisplay::focusByTab);
}

// While a book window is shown, Tab in the document moves there when it comes up (TableKeys);
// it must not also type a tab into the document on its way down. Tab types a tab into the
// document, so Ctrl+Tab (with Shift, backwards) leaves it for the table's controls.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        const int key = press->key();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && press->modifiers().testFlag(Qt::ControlModifier)) {
            focusNextPrevChild(key == Qt::Key_Tab && !press->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && m_book->anyShown())
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Esc throws a running print job away; without one it cancels a figure under way. It always puts
// the trigram description away.
void MainWindow::escapePressed()
{
    if (m_printing->abortPrinting())
        m_services.prompts->information(QStringLiteral("Tisk byl zrušen."));
    else if (m_flow->canCancel())
        m_flow->cancelConsultation();
    m_circle->hideDescription();
}

void MainWindow::setUpFromSettings(const StoredChoices &choices)
{
    MainMenu &m = *m_menu;
    // 1. The stored choices: menu ticks, the document's font and colours.
    applyChoices(choices);
    // 2. How fast a coin spins follows the tick (its toggle is connected).
    // 3. is part of the look applied in step 1: the scratch editor takes the document's font.
    // 4. The pictures the choices name. With no arrangement ticked the circle shows King Wen.
    if (!m.FuSi->isChecked())
        m.Wen->setChecked(true);
    m_circle->reloadPicture();
    m_flow->reloadPaper();
    m_table->setPicture(m_appearance->tableWood(m_table->devicePixelRatioF()));
    // 5. The throw mode; with neither mode ticked the coins are set by hand.
    if (!m.Pocitacem->isChecked())
        m.Rucne->setChecked(true);
    m_flow->setThrowMode(m.Pocitacem->isChecked() ? ThrowMode::ByComputer : ThrowMode::ByHand);
    // 6. The hexagram panel, sized from its paper.
    m_panel->layoutPanel();
    // 7. The table, laid out for the screen the window opens maximised on.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
    layoutTable(QSize(available.width(), available.height() - menuBar()->sizeHint().height()));
    // 8. The cursors that say whether a click acts are the parts' own.
    // 10. The first document, "Nový 1".
    m_documents->openNewDocument();
    // 11. The sound that follows a reading.
    m_appearance->chooseSound();
    // 12.
    m.VykladDH->setEnabled(m.VvojHexagram->isChecked());
}

void MainWindow::layoutTable(QSize clientSize)
{
    m_layout = computeMainLayout(clientSize, m_circle->pictureSize(), m_flow->paperSize());
    m_layoutSize = clientSize;
    const bool wide = clientSize.width() > kWideTable;
    m_circle->place(m_layout);
    m_flow->place(m_layout, wide);
    m_panel->setWideTable(wide);
    m_editor->setGeometry(m_layout.editor);
    m_panel->raise();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The layout was first made from the screen's available area, which still holds the window's
    // title bar; once the window manager has shown the window maximised, the true client area is
    // known, and the table is laid out for it once. The table itself follows the window, so the
    // window can be restored and made smaller; what lies on it stays where it was put.
    if (!m_userSawLayout && isVisible() && isMaximized()) {
        m_userSawLayout = true;
        if (m_table->size() != m_layoutSize)
            layoutTable(m_table->size());
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_state.activatedOnce) {
        m_state.activatedOnce = true;
        emit firstActivation();
        // After the splash has gone.
        QTimer::singleShot(0, this, &MainWindow::reportStartupProblems);
    }
}

// The document's look, and every text view that copies it: the scratch editor takes its font,
// the trigram descriptions its font name and colours, the book windows theirs.
void MainWindow::applyEditorLook()
{
    const QFont font = m_appearance->font();
    const QColor text = m_appearance->textColour();
    const QColor background = m_appearance->backgroundColour();
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    m_editor->setPalette(palette);
    m_editor->setFont(font);
    m_scratch->setFont(font);
    m_circle->setDescriptionLook(font, text, background);
    m_book->followEditorLook(m_editor->font(), text, background);
}

void MainWindow::setThrowMode(bool byComputer)
{
    m_menu->Pocitacem->setChecked(byComputer);
    m_menu->Rucne->setChecked(!byComputer);
    m_flow->setThrowMode(byComputer ? ThrowMode::ByComputer : ThrowMode::ByHand);
}

void MainWindow::setArrangement(bool fuXi)
{
    m_menu->FuSi->setChecked(fuXi);
    m_menu->Wen->setChecked(!fuXi);
    m_circle->reloadPicture();
}

void MainWindow::updateSettingsMenu()
{
    const bool lowerChosen = m_state.circleState == CircleState::LowerChosen;
    m_menu->FuSi->setEnabled(!lowerChosen);
    m_menu->Wen->setEnabled(!lowerChosen);
    m_menu->ZobrazitPanelDH->setEnabled(m_panel->canBeShownAgain());
}

StoredChoices MainWindow::currentChoices() const
{
    StoredChoices c;
    m_menu->readTicks(c);
    c.editorFont = m_appearance->editorFont();
    c.editorBackground = m_appearance->editorBackground();
    const QPoint panel = m_panel->position();
    c.panelTop = panel.y();
    c.panelLeft = panel.x();
    c.installDir = m_installDir;
    return c;
}

void MainWindow::applyChoices(const StoredChoices &c)
{
    m_appearance->setEditorLook(c.editorFont, c.editorBackground);
    m_menu->setTicks(c);
    if (c.panelTop && c.panelLeft)
        m_panel->moveTo(QPoint(*c.panelLeft, *c.panelTop));
}

StoredChoices MainWindow::readSettings(SettingsStore &settings)
{
    StoredChoices choices = designedChoices();
    m_startupProblems += LoadSettings(settings, choices);
    m_installDir = resolveInstallDir(choices);
    m_documentsFolder = Paths::documentsFolder(choices.installDir);
    return choices;
}

// The values of the settings file that could not be read, in one message once the window is on
// the screen: one box per value behind the splash would look like a program that hangs.
void MainWindow::reportStartupProblems()
{
    if (m_startupProblems.isEmpty())
        return;
    m_services.prompts->error(settingsProblemsText(m_startupProblems, SettingsStore().filePath()));
    m_startupProblems.clear();
}

void MainWindow::saveSettings()
{
    SettingsStore store;
    const QStringList errors = SaveSettings(store, currentChoices(), currentPlaces());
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
    const MainWindowMeasures main = measuresOf(*this);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : main.height;
    placeSecondaryWindows({restoredViewerPlace(main, screenHeight), restoredContentsPlace(main),
                           defaultFindInBookPlace(main), defaultFindInFilesPlace(main.height),
                           defaultJournalPlace(primaryScreenArea())});
    if (NotesWindow *notes = m_notes.ifMade())
        notes->followEditorLook();
    const QRect circle = m_layout.circle;
    m_panel->moveTo(QPoint(circle.right() + 1 - 20, circle.top() + 10));
}

bool MainWindow::printJobRunning() const
{
    return m_printing && m_printing->isPrinting();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A note with changes gets its own question first; Cancel there keeps the program running.
    NotesWindow *notes = m_notes.ifMade();
    if (notes && notes->isOpen() && !notes->close()) {
        event->ignore();
        return;
    }
    if (m_documents->queryCloseProgram())
        event->accept();
    else
        event->ignore();
}

QString MainWindow::documentsFolder() const
{
    return m_documentsFolder;
}

void MainWindow::openFiles(const QStringList &paths)
{
    openNamedDocuments(*m_files, *m_documents, paths);
}
