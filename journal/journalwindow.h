#pragma once

#include "journal/journalfilter.h"
#include "journal/journalreading.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class HexagramChart;
class JournalModel;
class JournalProxy;
class LineValueChart;
class PasswordAsker;
class Prompts;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeView;
class QTreeWidget;

// "Deník konzultací": every consultation saved in the documents folder in one list, with its
// figure drawn small, sorted by any column (newest first to begin with) and filtered by text,
// hexagram and dates; beside it how often each hexagram and each line value came up, and the
// export of the list as a table or a web page.
//
// The folder is read each time the window is shown, a few files between the window's events, so
// the list fills as it goes and the window answers meanwhile. Enciphered documents are read under
// one password asked once per reading; it is held, as its key, only until their last one is read.
// Closing the window stops the reading and forgets the list; what was read of the plain files is
// kept, so the next showing is quick.
//
// A tool window, created hidden; it lives as long as the program.
class JournalWindow final : public QWidget {
    Q_OBJECT

public:
    // At most this many files are read between two turns of the event loop.
    static constexpr int FilesPerStep = 256;

    JournalWindow(std::function<QString()> documentsFolder, Prompts &prompts, PasswordAsker &passwords,
                  QWidget *parent = nullptr);
    ~JournalWindow() override;

    // "&Deník konzultací...": shows the window, or brings it to the front.
    void showInFront();

    // The outer top left corner and the inner size; applied, fitted to the screen, when the
    // window is next shown.
    QRect place() const;
    void setPlace(const QRect &place);

    bool isReading() const { return m_reading != nullptr; }
    const JournalCounts &counts() const { return m_counts; }
    const QList<FileProblem> &problems() const { return m_problems; }
    const JournalModel &model() const { return *m_model; }
    const JournalProxy &listed() const { return *m_proxy; }
    JournalStatistics statistics() const;
    const JournalCache &cache() const { return m_cache; }

public slots:
    // Reads the folder anew ("Načíst znovu"); showing the window does it too.
    void startReading();
    // Reads the next few files; the reading timer calls it, tests call it directly.
    void readStep();
    // Takes the filter fields into the list; typing in the text field does it once typing pauses.
    void applyFilter();
    void clearFilter();
    // Lists the consultations of one hexagram, as primary or developing.
    void showHexagram(HexagramNumber n);
    void exportCsv();
    void exportHtml();
    // Opens the selected consultation's document, as a double click does.
    void openSelected();

signals:
    // A document to open as "&Otevřít..." opens it.
    void openRequested(const QString &path);
    void readingFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class ExportKind { Csv, Html };
    class PausedReading;

    void createControls();
    QWidget *createFilterBar();
    QWidget *createStatisticsPage();
    void stopReading();
    void askPassword();
    void finishReading();
    void addProblems(qsizetype from);
    void updateStatus();
    void updateStatistics();
    void updateButtons();
    void exportListed(ExportKind kind);

    std::function<QString()> m_documentsFolder;
    Prompts &m_prompts;
    PasswordAsker &m_passwords;

    JournalCache m_cache;
    std::unique_ptr<JournalReading> m_reading;
    JournalCounts m_counts;
    QList<FileProblem> m_problems;
    QString m_folder;
    bool m_folderMissing = false;
    bool m_inStep = false;
    QTimer m_readTimer;
    QTimer m_filterTimer;
    std::optional<QRect> m_place;
    bool m_placeApplied = false;

    JournalModel *m_model = nullptr;
    JournalProxy *m_proxy = nullptr;

    QLineEdit *m_text = nullptr;
    QComboBox *m_hexagram = nullptr;
    QComboBox *m_role = nullptr;
    QCheckBox *m_fromOn = nullptr;
    QDateEdit *m_from = nullptr;
    QCheckBox *m_toOn = nullptr;
    QDateEdit *m_to = nullptr;
    QPushButton *m_clearFilter = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTreeView *m_list = nullptr;
    QLabel *m_summary = nullptr;
    HexagramChart *m_hexagramChart = nullptr;
    LineValueChart *m_lineChart = nullptr;
    QTreeWidget *m_ranking = nullptr;
    QTreeWidget *m_problemList = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_reload = nullptr;
    QPushButton *m_exportCsv = nullptr;
    QPushButton *m_exportHtml = nullptr;
    QPushButton *m_close = nullptr;
};
