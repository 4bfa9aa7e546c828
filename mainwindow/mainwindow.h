#pragma once

#include "documents/documenthost.h"
#include "mainwindow/mainlayout.h"
#include "model/consultationstate.h"

#include <QMainWindow>

#include <array>
#include <memory>

class AboutBox;
class Appearance;
class BookDisplay;
class ConsultationFlow;
class DocumentFiles;
class DocumentPrinting;
class DocumentWindows;
class EditCommands;
class FindInBookLink;
class FindInFiles;
class HexagramPanel;
class NotesWindow;
class PasswordDialog;
class Printer;
class TrigramCircle;
class ClickArea;
class Clock;
class CollapsePanel;
class DescriptionPopup;
class FrameStripPicture;
class PictureBox;
class PictureButton;
class Prompts;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class SoundPlayer;
class TiledPicture;
class WebLauncher;
struct MainMenu;
struct StoredChoices;

// What the main window needs from outside; tests hand in fakes.
struct MainServices {
    Prompts *prompts = nullptr;
    Clock *clock = nullptr;
    SoundPlayer *sound = nullptr;
    WebLauncher *web = nullptr;  // none given: the desktop's own
    Printer *printer = nullptr;  // none given: the system's printers
};

// The controls of the table, named as the rest of the program knows them.
struct MainControls {
    TiledPicture *Image1 = nullptr;                  // the table wood
    PictureBox *Image3 = nullptr;                    // the trigram circle
    std::array<ClickArea *, 8> PaintBox{};           // PaintBox1..8 over the trigrams
    ClickArea *PaintBox9 = nullptr;                  // the band across the circle's top
    std::array<PictureButton *, 4> ExplorerButton{}; // ExplorerButton1..4 on the circle
    std::array<FrameStripPicture *, 3> AnimatedImage{};
    std::array<QPushButton *, 3> Button{};           // the coin buttons "&1", "&2", "&3"
    PictureBox *Image2 = nullptr;                    // the paper
    QTextEdit *RichEdit2 = nullptr;                  // the document editor
    QTextEdit *RichEdit3 = nullptr;                  // hidden: search and print scratch buffer
    QPlainTextEdit *Memo1 = nullptr;                 // hidden: printing and plain-text paste
    DescriptionPopup *RichView1 = nullptr;           // the trigram description pop-up
    CollapsePanel *MMCollapsePanel1 = nullptr;       // the hexagram panel
    QTimer *Timer1 = nullptr;                        // coin turning, 50 ms
};

// The wooden table seen from above: the trigram circle in the top left corner, three coins with
// their buttons below it, the paper the lines are drawn on, and the document editor filling the
// right half. It owns the consultation state and hands the work to the classes of each area.
class MainWindow : public QMainWindow, public DocumentHost {
    Q_OBJECT

public:
    explicit MainWindow(const MainServices &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    ConsultationState &state() { return m_state; }
    MainMenu &menu() { return *m_menu; }
    MainControls &controls() { return m_controls; }
    const MainServices &services() const { return m_services; }
    Appearance &appearance() { return *m_appearance; }
    DocumentWindows &documents() { return *m_documents; }
    TrigramCircle &circle() { return *m_circle; }
    HexagramPanel &panel() { return *m_panel; }
    ConsultationFlow &flow() { return *m_flow; }
    BookDisplay &book() { return *m_book; }
    FindInBookLink &findInBook() { return *m_findInBook; }
    FindInFiles &findInFiles() { return *m_findInFiles; }
    DocumentFiles &files() { return *m_files; }
    EditCommands &edits() { return *m_edits; }
    AboutBox &about() { return *m_about; }
    DocumentPrinting &printing() { return *m_printing; }
    // A print job is spooling; it keeps the hidden memo until it ends.
    bool printJobRunning() const;
    NotesWindow &notes() { return *m_notes; }
    // A note is on show; the notes buttons wait until it is closed.
    bool notesOpen() const;
    const MainLayout &tableLayout() const { return m_layout; }

    // The choices of the menus and the editor, in the form the settings store keeps them.
    StoredChoices currentChoices() const;
    // Ticks the menu items and sets the editor as the choices say (start-up and restore).
    void applyChoices(const StoredChoices &choices);

    // Places everything on a table of the given client size. Runs once, when the maximised size
    // is known; resizing the window later moves nothing.
    void layoutTable(QSize clientSize);

    QString installDir() const { return m_installDir; }

    // The book windows as the consultation and the keyboard use them.
    void setBookContentsEnabled(bool enabled);
    void closeBookWindowsByF9();
    void focusBookWindowsByTab();

    // DocumentHost
    QTextEdit *editor() override;
    QString caption() const override;
    void setCaption(const QString &caption) override;
    QMenu *windowMenu() override;
    std::array<QAction *, 9> windowEntries() override;
    ConsultationState &consultation() override { return m_state; }
    void clearPanelSelection() override;
    void redrawPanel() override;
    void setPanelVisible(bool visible) override;
    void setCoinButtonsEnabled(bool enabled) override;
    void setThrowModeMenuEnabled(bool enabled) override;
    void setLinePaperMenuEnabled(bool enabled) override;
    void startNewConsultation() override;
    bool saveMarkerChecked() const override;
    Prompts &prompts() override { return *m_services.prompts; }
    const Clock &clock() const override { return *m_services.clock; }
    QString documentsFolder() const override;

signals:
    // The document's font or colours changed; the other text views follow the editor.
    void editorLookChanged();
    // The window was activated for the first time: the splash can go.
    void firstActivation();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void createSecondaryWindows();
    void connectMenu();
    void loadSettings();
    void saveSettings();
    void restoreDefaults();
    void assignCursors();
    void updateSettingsMenu();

    MainServices m_services;
    ConsultationState m_state;
    std::unique_ptr<MainMenu> m_menu;
    MainControls m_controls;
    std::unique_ptr<Appearance> m_appearance;
    std::unique_ptr<DocumentWindows> m_documents;
    TrigramCircle *m_circle = nullptr;
    HexagramPanel *m_panel = nullptr;
    ConsultationFlow *m_flow = nullptr;
    BookDisplay *m_book = nullptr;
    EditCommands *m_edits = nullptr;
    AboutBox *m_about = nullptr;
    std::unique_ptr<WebLauncher> m_desktopWeb;
    FindInBookLink *m_findInBook = nullptr;
    FindInFiles *m_findInFiles = nullptr; // Form10
    PasswordDialog *m_passwordDialog = nullptr;
    std::unique_ptr<DocumentFiles> m_files;
    std::unique_ptr<Printer> m_systemPrinter;  // declared first: it outlives the printing
    std::unique_ptr<DocumentPrinting> m_printing;
    NotesWindow *m_notes = nullptr;
    MainLayout m_layout;
    bool m_laidOut = false;
    bool m_userSawLayout = false;
    QString m_installDir;
};
