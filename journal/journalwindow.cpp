/*
 * Gathers the consultations saved in the documents folder into a sortable, filterable list, with a
 * statistics page and a list of files that could not be read. startReading creates a
 * JournalReading, and a zero-interval timer drives readStep, which reads files in short batches,
 * appends their entries to the JournalModel and takes over new problems and counts. finishReading
 * drops the reading once it reaches the end. The filter fields feed applyFilter, which hands a
 * JournalFilter to the JournalProxy; the status, statistics and buttons are then recomputed from
 * the proxy's rows. The password and export dialogs run their own event loops, so each holds a
 * PausedReading to keep readStep from running behind them.
 */
#include "journal/journalwindow.h"

#include "documents/documentcipher.h"
#include "documents/passworddialog.h"
#include "journal/journalcharts.h"
#include "journal/journalexport.h"
#include "journal/journalmodel.h"
#include "journal/journalplace.h"
#include "settings/windowfit.h"
#include "platform/objectnames.h"
#include "platform/prompts.h"
#include "platform/wholefile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How long one step may read before the window gets its events again.
constexpr int StepMilliseconds = 30;
// How long typing in the text field must pause before the list follows it.
constexpr int TypingPauseMilliseconds = 250;
// A longer list of characters that a password cannot hold names no more than this many.
constexpr qsizetype ListedCharacters = 20;

// Indices of the pages in m_tabs, in the order createControls adds them; reordering the addTab
// calls means reordering these too.
enum Tab { ListTab, StatisticsTab, ProblemsTab };

// Used for every path shown to the user, in status text, tooltips and messages.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Joins at most ListedCharacters characters with spaces and keeps a surrogate pair together as one
// item. For example, 25 single-unit characters give 20 items, and since 20 < 25 an ellipsis is
// appended as a 21st item.
QString listedCharacters(QStringView characters)
{
    QStringList items;
    qsizetype i = 0;
    while (i < characters.size() && items.size() < ListedCharacters) {
        // A high surrogate is joined to the next unit only if one follows; a lone one at the end
        // is listed by itself.
        const qsizetype length = characters[i].isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        items.append(characters.sliced(i, length).toString());
        i += length;
    }
    if (i < characters.size())
        items.append(QStringLiteral("…"));
    return items.join(u' ');
}

// Gives the export functions plain pointers. They stay valid only while the caller keeps
// `entries`, which owns the shared pointers, alive.
QList<const JournalEntry *> pointersOf(const QList<std::shared_ptr<const JournalEntry>> &entries)
{
    QList<const JournalEntry *> pointers;
    pointers.reserve(entries.size());
    for (const auto &entry : entries)
        pointers.append(entry.get());
    return pointers;
}

} // namespace

// Holds the reading still while a dialog of the window runs its own event loop, so that no file
// is read, and no password asked, behind the dialog.
class JournalWindow::PausedReading {
public:
    // Records whether the timer was running before stopping it, so that the destructor restarts
    // only what this object paused.
    explicit PausedReading(JournalWindow &window) : m_window(window), m_wasRunning(window.m_readTimer.isActive())
    {
        m_window.m_readTimer.stop();
    }
    ~PausedReading()
    {
        // Restarts only if the timer ran before and a reading still exists. If the window closed
        // or the reading finished during the dialog, m_reading is null and the timer stays
        // stopped. A nested pause records false, so only the outermost one restarts the timer.
        if (m_wasRunning && m_window.m_reading)
            m_window.m_readTimer.start();
    }
    PausedReading(const PausedReading &) = delete;
    PausedReading &operator=(const PausedReading &) = delete;

private:
    JournalWindow &m_window;
    bool m_wasRunning;
};

// The documents folder is passed as a function and called at each reading and each export, so a
// folder changed in between is picked up. The model and proxy must exist before createControls,
// which attaches the proxy to the list and sizes icons from the model.
JournalWindow::JournalWindow(std::function<QString()> documentsFolder, Prompts &prompts, PasswordAsker &passwords,
                             QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_documentsFolder(std::move(documentsFolder))
    , m_prompts(prompts)
    , m_passwords(passwords)
{
    setObjectName(QStringLiteral("DenikKonzultaci"));
    setWindowTitle(QStringLiteral("Deník konzultací"));
    m_model = new JournalModel(this);
    // Tall enough for the ring and the cross of a changing line to be told apart.
    m_model->setFigureHeight(fontMetrics().height() * 11 / 5);
    m_proxy = new JournalProxy(this);
    m_proxy->setSourceModel(m_model);
    createControls();

    // With an interval of zero the timer fires whenever the event loop is otherwise idle, so the
    // window's own events are handled between two read steps.
    m_readTimer.setInterval(0);
    connect(&m_readTimer, &QTimer::timeout, this, &JournalWindow::readStep);
    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(TypingPauseMilliseconds);
    connect(&m_filterTimer, &QTimer::timeout, this, &JournalWindow::applyFilter);

    // Each keystroke restarts the single-shot timer, so the list follows only after a
    // TypingPauseMilliseconds pause. Return applies the filter at once, and applyFilter stops the
    // pending timer.
    connect(m_text, &QLineEdit::textChanged, &m_filterTimer, qOverload<>(&QTimer::start));
    connect(m_text, &QLineEdit::returnPressed, this, &JournalWindow::applyFilter);
    // The combo boxes, check boxes and dates apply at once, without waiting for a pause.
    connect(m_hexagram, &QComboBox::currentIndexChanged, this, &JournalWindow::applyFilter);
    connect(m_role, &QComboBox::currentIndexChanged, this, &JournalWindow::applyFilter);
    for (QCheckBox *on : {m_fromOn, m_toOn})
        connect(on, &QCheckBox::toggled, this, &JournalWindow::applyFilter);
    for (QDateEdit *date : {m_from, m_to})
        connect(date, &QDateEdit::dateChanged, this, &JournalWindow::applyFilter);
    // A date edit is usable only while its check box is ticked; both start disabled in
    // createFilterBar.
    connect(m_fromOn, &QCheckBox::toggled, m_from, &QWidget::setEnabled);
    connect(m_toOn, &QCheckBox::toggled, m_to, &QWidget::setEnabled);
    connect(m_clearFilter, &QPushButton::clicked, this, &JournalWindow::clearFilter);

    connect(m_list, &QTreeView::activated, this, &JournalWindow::openSelected);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &JournalWindow::updateButtons);
    // The export buttons depend on the proxy having rows, which changes with reading and filtering
    // as well as with the selection.
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &JournalWindow::updateButtons);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &JournalWindow::updateButtons);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &JournalWindow::updateButtons);
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &JournalWindow::updateButtons);
    connect(m_hexagramChart, &HexagramChart::hexagramClicked, this, &JournalWindow::showHexagram);
    // Each ranking row carries its hexagram number under Qt::UserRole, set in updateStatistics.
    connect(m_ranking, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { showHexagram(item->data(0, Qt::UserRole).toInt()); });
    connect(m_open, &QPushButton::clicked, this, &JournalWindow::openSelected);
    connect(m_reload, &QPushButton::clicked, this, &JournalWindow::startReading);
    connect(m_exportCsv, &QPushButton::clicked, this, &JournalWindow::exportCsv);
    connect(m_exportHtml, &QPushButton::clicked, this, &JournalWindow::exportHtml);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // Fills in the tab titles, the status text and the charts for the still empty list.
    updateStatus();
    updateStatistics();
    updateButtons();
}

JournalWindow::~JournalWindow() = default;

// Column widths are measured in the width of a digit of the current font, so they grow with the
// font size.
void JournalWindow::createControls()
{
    m_list = named(new QTreeView(this), "Seznam");
    m_list->setAccessibleName(QStringLiteral("Konzultace"));
    m_list->setModel(m_proxy);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setIconSize(m_model->figureSize());
    m_list->setSortingEnabled(true);
    // The list starts sorted newest first; clicking a header resorts it through the proxy.
    m_list->sortByColumn(static_cast<int>(JournalColumn::When), Qt::DescendingOrder);
    QHeaderView *header = m_list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    const int digit = fontMetrics().horizontalAdvance(u'0');
    // The width of a drawn figure plus three digits of room; both hexagram columns add 18 digits
    // for the name.
    const int figure = m_list->iconSize().width() + 3 * digit;
    // A day and time with two-digit day, month, hour, minute and second, in the locale's short
    // format, gives the widest text the When column is expected to hold.
    const QString longestTime = QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    header->resizeSection(static_cast<int>(JournalColumn::When), fontMetrics().horizontalAdvance(longestTime) + 3 * digit);
    // With the last section no longer stretched, only the question column takes up the leftover
    // width.
    header->setSectionResizeMode(static_cast<int>(JournalColumn::Question), QHeaderView::Stretch);
    header->resizeSection(static_cast<int>(JournalColumn::Primary), figure + 18 * digit);
    header->resizeSection(static_cast<int>(JournalColumn::ChangingLines), 12 * digit);
    header->resizeSection(static_cast<int>(JournalColumn::Developing), figure + 18 * digit);
    header->resizeSection(static_cast<int>(JournalColumn::FileName), 19 * digit);
    header->setMinimumSectionSize(4 * digit);

    m_problemList = named(new QTreeWidget(this), "Problemy");
    m_problemList->setAccessibleName(QStringLiteral("Problémy se soubory"));
    m_problemList->setColumnCount(2);
    m_problemList->setHeaderLabels({QStringLiteral("Soubor"), QStringLiteral("Důvod")});
    m_problemList->setRootIsDecorated(false);
    m_problemList->header()->resizeSection(0, 30 * digit);

    m_tabs = named(new QTabWidget(this), "Karty");
    // The list and problem tab titles are left empty here; updateStatus writes them with their
    // counts.
    m_tabs->addTab(m_list, QString());
    m_tabs->addTab(createStatisticsPage(), QStringLiteral("Stat&istika"));
    m_tabs->addTab(m_problemList, QString());

    m_status = named(new QLabel(this), "Stav");
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress = named(new QProgressBar(this), "Prubeh");
    m_progress->setAccessibleName(QStringLiteral("Načítání deníku"));
    m_progress->setMaximumWidth(220);
    m_progress->setTextVisible(true);
    // The bar is shown only while a reading with at least one file runs.
    m_progress->hide();

    m_open = named(new QPushButton(QStringLiteral("Otevřít dok&ument"), this), "Otevrit");
    m_reload = named(new QPushButton(QStringLiteral("Načíst &znovu"), this), "NacistZnovu");
    m_exportCsv = named(new QPushButton(QStringLiteral("Vyvézt do &CSV..."), this), "VyveztCsv");
    m_exportHtml = named(new QPushButton(QStringLiteral("Vyvézt do HT&ML..."), this), "VyveztHtml");
    m_close = named(new QPushButton(QStringLiteral("Zavří&t"), this), "Zavrit");

    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_progress);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_reload);
    buttons->addStretch();
    buttons->addWidget(m_exportCsv);
    buttons->addWidget(m_exportHtml);
    buttons->addSpacing(12);
    buttons->addWidget(m_close);

    // The window's letters are none of the main menu's (S, P, N, B, O, V): the main window's
    // shortcuts reach into its tool windows.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createFilterBar());
    layout->addWidget(m_tabs, 1);
    layout->addLayout(statusRow);
    layout->addLayout(buttons);
}

// The hexagram combo stores the number as item data, with 0 standing for all hexagrams;
// applyFilter reads currentData and showHexagram looks items up by it.
QWidget *JournalWindow::createFilterBar()
{
    auto *bar = new QWidget(this);
    m_text = named(new QLineEdit(bar), "FiltrText");
    m_text->setPlaceholderText(QStringLiteral("v otázce a textu výkladu"));
    // The clear button comes when the window is first shown: its icon is the first the program
    // takes from the icon theme, and looking the theme up would cost the start some milliseconds.
    auto *textLabel = new QLabel(QStringLiteral("&Hledat:"), bar);
    textLabel->setBuddy(m_text);

    m_hexagram = named(new QComboBox(bar), "FiltrHexagram");
    m_hexagram->addItem(QStringLiteral("Všechny hexagramy"), 0);
    for (HexagramNumber n = 1; n <= 64; ++n)
        m_hexagram->addItem(hexagramLabel(n), n);
    m_hexagram->setMaxVisibleItems(20);
    m_hexagram->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_hexagram->setMinimumContentsLength(16);
    auto *hexagramLabelWidget = new QLabel(QStringLiteral("He&xagram:"), bar);
    hexagramLabelWidget->setBuddy(m_hexagram);
    m_role = named(new QComboBox(bar), "FiltrRole");
    // Each role item stores its HexagramRole as an int, which applyFilter casts back. clearFilter
    // resets to index 0, the item for both roles.
    m_role->addItem(QStringLiteral("prvotní i vývojový"), static_cast<int>(HexagramRole::PrimaryOrDeveloping));
    m_role->addItem(QStringLiteral("jen prvotní"), static_cast<int>(HexagramRole::Primary));
    m_role->addItem(QStringLiteral("jen vývojový"), static_cast<int>(HexagramRole::Developing));

    // The dates start a year back and today, but count only once their check boxes are ticked.
    const QDate today = QDate::currentDate();
    m_fromOn = named(new QCheckBox(QStringLiteral("Od &data:"), bar), "FiltrOdZapnuto");
    m_from = named(new QDateEdit(today.addYears(-1), bar), "FiltrOd");
    m_from->setAccessibleName(QStringLiteral("Od data"));
    m_toOn = named(new QCheckBox(QStringLiteral("Do d&ata:"), bar), "FiltrDoZapnuto");
    m_to = named(new QDateEdit(today, bar), "FiltrDo");
    m_to->setAccessibleName(QStringLiteral("Do data"));
    for (QDateEdit *date : {m_from, m_to}) {
        date->setCalendarPopup(true);
        date->setEnabled(false);
    }
    m_clearFilter = named(new QPushButton(QStringLiteral("Zrušit &filtr"), bar), "ZrusitFiltr");

    // Two rows, so that the window still fits a small screen.
    auto *what = new QHBoxLayout;
    what->addWidget(textLabel);
    what->addWidget(m_text, 1);
    what->addSpacing(8);
    what->addWidget(hexagramLabelWidget);
    what->addWidget(m_hexagram);
    what->addWidget(m_role);
    auto *when = new QHBoxLayout;
    when->addWidget(m_fromOn);
    when->addWidget(m_from);
    when->addSpacing(8);
    when->addWidget(m_toOn);
    when->addWidget(m_to);
    when->addStretch();
    when->addWidget(m_clearFilter);
    auto *layout = new QVBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(what);
    layout->addLayout(when);
    return bar;
}

// Returns the scroll area, not the page, so the tab holds the scroll area. The hexagram chart sits
// above, and the line chart and ranking share the lower part in a ratio of 3 to 2.
QWidget *JournalWindow::createStatisticsPage()
{
    auto *page = new QWidget(this);
    m_summary = named(new QLabel(page), "Souhrn");
    m_summary->setWordWrap(true);
    m_hexagramChart = named(new HexagramChart(page), "GrafHexagramu");
    m_lineChart = named(new LineValueChart(page), "GrafCar");
    m_ranking = named(new QTreeWidget(page), "Poradi");
    m_ranking->setColumnCount(3);
    m_ranking->setHeaderLabels({QStringLiteral("Nejčastější hexagramy"), QStringLiteral("Prvotní"), QStringLiteral("Vývojový")});
    m_ranking->setRootIsDecorated(false);
    m_ranking->header()->setStretchLastSection(false);
    m_ranking->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_ranking->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_ranking->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto *lower = new QSplitter(Qt::Horizontal, page);
    lower->addWidget(m_lineChart);
    lower->addWidget(m_ranking);
    lower->setStretchFactor(0, 3);
    lower->setStretchFactor(1, 2);
    auto *split = new QSplitter(Qt::Vertical, page);
    split->addWidget(m_hexagramChart);
    split->addWidget(lower);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_summary);
    layout->addWidget(split, 1);
    // In a small window the charts keep a size that can be read, and scroll.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

// The place is applied once after construction or setPlace. Later showings keep wherever the user
// has moved the window. The stored place, or a default one for the primary screen, is fitted by
// fitWindowPlace to the screens' available areas.
void JournalWindow::showInFront()
{
    if (!m_placeApplied) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // A fixed area is used when there is no primary screen.
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
        const QRect place =
            fitWindowPlace(m_place.value_or(defaultJournalPlace(available)), availableScreenAreas(), QSize(640, 420));
        move(place.topLeft());
        resize(place.size());
        m_placeApplied = true;
    }
    show();
    raise();
    activateWindow();
}

// Until the stored place has been applied, it is returned unchanged, so saving it again before the
// window is shown keeps it. After that, the current position and size are returned.
QRect JournalWindow::place() const
{
    if (!m_placeApplied && m_place)
        return *m_place;
    return QRect(pos(), size());
}

// Marking the place unapplied makes the next showInFront use it; a visible window takes it at
// once.
void JournalWindow::setPlace(const QRect &place)
{
    m_place = place;
    m_placeApplied = false;
    if (isVisible())
        showInFront();
}

// Spontaneous show events come from the window system, such as when the window is restored from
// being minimised, and start no reading. A show while a reading runs also does not restart it.
void JournalWindow::showEvent(QShowEvent *event)
{
    m_text->setClearButtonEnabled(true);
    QWidget::showEvent(event);
    if (!event->spontaneous() && !m_reading)
        startReading();
}

// The model, problems and counts are emptied, but m_cache is kept for the next reading.
void JournalWindow::closeEvent(QCloseEvent *event)
{
    stopReading();
    // The text of enciphered documents stays only while the window shows it.
    m_model->clear();
    m_problems.clear();
    m_problemList->clear();
    m_counts = {};
    updateStatus();
    updateStatistics();
    event->accept();
}

// Each call discards a reading in progress and everything listed from it. m_cache is handed to the
// new reading and outlives it. When there is nothing to read, including a missing folder,
// finishReading runs at once and readingFinished is emitted before this returns.
void JournalWindow::startReading()
{
    stopReading();
    m_model->clear();
    m_problems.clear();
    m_problemList->clear();
    m_counts = {};
    m_folder = m_documentsFolder();
    m_reading = std::make_unique<JournalReading>(m_folder, &m_cache);
    m_folderMissing = !m_reading->folderExists();
    // The progress bar takes an int range, hence the cast of the file count.
    m_progress->setRange(0, static_cast<int>(m_reading->fileCount()));
    m_progress->setValue(0);
    m_progress->setVisible(m_reading->fileCount() > 0);
    updateStatus();
    updateButtons();
    if (m_reading->atEnd())
        finishReading();
    else
        m_readTimer.start();
}

void JournalWindow::stopReading()
{
    m_readTimer.stop();
    m_reading.reset();  // and with it the key of the enciphered documents
    m_progress->hide();
}

// m_inStep blocks re-entry while askPassword's dialog runs its own event loop. A step ends after
// FilesPerStep files or StepMilliseconds, whichever comes first. The time is checked only after a
// file, so each step reads at least one file unless a password is needed first. With files taking
// about 1 ms each, a step ends after roughly 30 files.
void JournalWindow::readStep()
{
    if (!m_reading || m_inStep)
        return;
    m_inStep = true;
    // Only problems past this index are new in this step; addProblems takes those from it onward.
    const qsizetype problemsBefore = m_reading->problems().size();
    QElapsedTimer spent;
    spent.start();
    QList<JournalEntry> batch;
    int files = 0;
    while (m_reading && !m_reading->atEnd()) {
        // A password is asked only with an empty batch; otherwise the step ends and the next one
        // asks it.
        if (m_reading->needsPassword()) {
            // What was read is shown before the dialog covers the window.
            if (!batch.isEmpty())
                break;
            askPassword();
            continue;
        }
        FileOutcome outcome = m_reading->readNext();
        if (outcome.entry)
            batch.append(std::move(*outcome.entry));
        if (++files >= FilesPerStep || spent.elapsed() >= StepMilliseconds)
            break;
    }
    m_inStep = false;
    // Closing the window during the password dialog calls stopReading, which resets m_reading.
    if (!m_reading)
        return;  // closed while the password was asked
    m_model->append(batch);
    m_counts = m_reading->counts();
    addProblems(problemsBefore);
    m_progress->setValue(static_cast<int>(m_reading->filesRead()));
    // finishReading resets m_reading, so the status written next no longer carries the reading
    // prefix.
    if (m_reading->atEnd())
        finishReading();
    updateStatus();
    updateStatistics();
}

// Every path that still has a reading ends in setPassword: cancel passes nullopt, and a refused
// password passes check.key, with the reason shown afterwards. The caption shows how many
// enciphered documents there are.
void JournalWindow::askPassword()
{
    const PausedReading paused(*this);
    PasswordRequest request = PasswordRequest::forOpening();
    request.caption = QStringLiteral("Heslo - šifrované dokumenty: %1").arg(m_reading->encipheredCount());
    const PasswordReply reply = m_passwords.askPassword(request);
    // The dialog belongs to the main window, which it leaves active when it goes.
    if (isVisible())
        activateWindow();
    if (!m_reading)
        return;
    if (reply.result != PasswordResult::Ok) {
        m_reading->setPassword(std::nullopt);  // every enciphered document is skipped
        return;
    }
    // checkPassword both refuses passwords and derives the key that setPassword receives.
    PasswordCheck check = checkPassword(reply.password.value());
    QString reason;
    if (check.verdict == PasswordVerdict::TooLong)
        reason = QStringLiteral("Heslo může mít nejvýše %1 znaků.").arg(MaxPasswordLength);
    else if (check.verdict == PasswordVerdict::OutsideCodePage)
        reason = QStringLiteral("Heslo obsahuje znaky, které v něm nelze použít: %1.").arg(listedCharacters(check.refusedCharacters));
    m_reading->setPassword(std::move(check.key));
    if (!reason.isEmpty())
        m_prompts.information(reason + QStringLiteral(" Šifrované dokumenty se přeskočí."));
}

// Counts are taken before the reading is destroyed. readingFinished is emitted last, so its
// receivers see isReading false and the final counts.
void JournalWindow::finishReading()
{
    m_readTimer.stop();
    m_counts = m_reading->counts();
    m_reading.reset();
    m_progress->hide();
    updateStatus();
    updateButtons();
    emit readingFinished();
}

// Appends the reading's problems from index `from` on, both to m_problems and to the list. The
// cell shows the file name, and the tooltip shows the full path.
void JournalWindow::addProblems(qsizetype from)
{
    const QList<FileProblem> &all = m_reading->problems();
    for (qsizetype i = from; i < all.size(); ++i) {
        const FileProblem &problem = all[i];
        m_problems.append(problem);
        auto *item = new QTreeWidgetItem(m_problemList, {problem.fileName, problem.reason});
        item->setToolTip(0, shown(problem.path));
        item->setToolTip(1, problem.reason);
    }
}

// A missing folder replaces the whole status text, though the tab titles are still updated. While
// reading, a prefix such as "…: 300 z 1000." goes before the counts. The total counts all
// consultations read, and "zobrazeno" counts the rows left by the filter.
void JournalWindow::updateStatus()
{
    m_tabs->setTabText(ListTab, QStringLiteral("&Konzultace (%1)").arg(m_proxy->rowCount()));
    m_tabs->setTabText(ProblemsTab, QStringLiteral("P&roblémy se soubory (%1)").arg(m_problems.size()));
    if (m_folderMissing) {
        m_status->setText(QStringLiteral("Složka dokumentů %1 neexistuje.").arg(shown(m_folder)));
        return;
    }
    QString text = QStringLiteral("Konzultací: %1 (zobrazeno %2). Bez značky hexagramu: %3. "
                                  "Přeskočené šifrované: %4. Poškozené nebo nečitelné: %5.")
                       .arg(m_counts.consultations)
                       .arg(m_proxy->rowCount())
                       .arg(m_counts.unmarked)
                       .arg(m_counts.skipped)
                       .arg(m_counts.damaged);
    if (m_reading)
        text = QStringLiteral("Načítám dokumenty ze složky %1: %2 z %3. ")
                   .arg(shown(m_folder))
                   .arg(m_reading->filesRead())
                   .arg(m_reading->fileCount())
            + text;
    m_status->setText(text);
}

// Counts only the rows the filter leaves in the proxy, not every entry read.
JournalStatistics JournalWindow::statistics() const
{
    JournalStatistics statistics;
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        statistics.add(m_proxy->entryAt(row));
    return statistics;
}

// Recounts every shown row on each call, which happens after each read step and each filter
// change. The primary and developing arrays are indexed by n - 1 for hexagrams 1 to 64.
void JournalWindow::updateStatistics()
{
    const JournalStatistics counted = statistics();
    m_hexagramChart->setStatistics(counted);
    m_lineChart->setStatistics(counted);
    m_summary->setText(QStringLiteral("Zobrazené konzultace: %1, z toho s vývojovým hexagramem: %2. Hozených čar: %3. "
                                      "Klepnutím na sloupec grafu nebo na řádek pořadí se zobrazí konzultace s tím hexagramem.")
                           .arg(counted.consultations)
                           .arg(counted.withDeveloping)
                           .arg(counted.linesThrown()));
    m_ranking->clear();
    for (HexagramNumber n : counted.ranked()) {
        auto *item = new QTreeWidgetItem(m_ranking, {hexagramLabel(n), QString::number(counted.primary[n - 1]),
                                                     QString::number(counted.developing[n - 1])});
        item->setData(0, Qt::UserRole, n);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Open needs a selected row; both exports need at least one listed row.
void JournalWindow::updateButtons()
{
    const bool listed = m_proxy->rowCount() > 0;
    m_open->setEnabled(m_list->selectionModel()->hasSelection());
    m_exportCsv->setEnabled(listed);
    m_exportHtml->setEnabled(listed);
}

// Stopping the timer keeps a pending pause from applying the same filter again. An unticked date
// leaves its bound unset whatever the edit shows. An unchanged filter returns early, so repeated
// signals cost nothing.
void JournalWindow::applyFilter()
{
    m_filterTimer.stop();
    JournalFilter filter;
    filter.text = m_text->text();
    filter.hexagram = m_hexagram->currentData().toInt();
    filter.role = static_cast<HexagramRole>(m_role->currentData().toInt());
    if (m_fromOn->isChecked())
        filter.from = m_from->date();
    if (m_toOn->isChecked())
        filter.to = m_to->date();
    if (filter == m_proxy->filter())
        return;
    m_proxy->setFilter(filter);
    updateStatus();
    updateStatistics();
    updateButtons();
}

// Blocking the signals keeps the five resets from calling applyFilter one by one. Blocking the
// check boxes also stops their setEnabled connections, hence the explicit setEnabled calls. The
// date edits' values are left as they are.
void JournalWindow::clearFilter()
{
    {
        const QSignalBlocker quietText(m_text);
        const QSignalBlocker quietHexagram(m_hexagram);
        const QSignalBlocker quietRole(m_role);
        const QSignalBlocker quietFrom(m_fromOn);
        const QSignalBlocker quietTo(m_toOn);
        m_text->clear();
        m_hexagram->setCurrentIndex(0);
        m_role->setCurrentIndex(0);
        m_fromOn->setChecked(false);
        m_toOn->setChecked(false);
        m_from->setEnabled(false);
        m_to->setEnabled(false);
    }
    applyFilter();
}

// Numbers outside 1 to 64 are ignored. Setting the combo already triggers applyFilter through
// currentIndexChanged, so the explicit call returns early on an unchanged filter. The role chosen
// in the filter stays as it is.
void JournalWindow::showHexagram(HexagramNumber n)
{
    if (n < 1 || n > 64)
        return;
    m_hexagram->setCurrentIndex(m_hexagram->findData(n));
    applyFilter();
    m_tabs->setCurrentIndex(ListTab);
}

// Takes the first selected row, or the current index if nothing is selected, and maps its proxy
// row to the entry's path.
void JournalWindow::openSelected()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    const QModelIndex current = selected.isEmpty() ? m_list->currentIndex() : selected.first();
    if (!current.isValid())
        return;
    emit openRequested(m_proxy->entryAt(current.row()).path);
}

void JournalWindow::exportCsv()
{
    exportListed(ExportKind::Csv);
}

void JournalWindow::exportHtml()
{
    exportListed(ExportKind::Html);
}

// The reading pauses through the prompts and the file dialog. Entries come from the proxy, as
// listed. If any are enciphered, Yes keeps them, No drops them and Cancel stops. The save dialog
// starts in the documents folder if it exists, otherwise in the home folder.
void JournalWindow::exportListed(ExportKind kind)
{
    const PausedReading paused(*this);
    QList<std::shared_ptr<const JournalEntry>> entries = m_proxy->listedEntries();
    if (entries.isEmpty())
        return;
    const qsizetype enciphered =
        std::count_if(entries.begin(), entries.end(), [](const auto &entry) { return entry->enciphered; });
    if (enciphered > 0) {
        const Prompts::Answer answer = m_prompts.askYesNoCancel(
            QStringLiteral("Konzultací ze šifrovaných dokumentů v seznamu: %1. Jejich otázky a hexagramy by se zapsaly "
                           "do souboru nešifrovaně a přečetl by je každý, kdo soubor otevře.\n\n"
                           "Ano: vyvézt i je. Ne: vyvézt jen konzultace z nešifrovaných dokumentů. Storno: nevyvážet nic.")
                .arg(enciphered));
        if (answer == Prompts::Answer::Cancel)
            return;
        if (answer == Prompts::Answer::No) {
            entries.removeIf([](const auto &entry) { return entry->enciphered; });
            if (entries.isEmpty()) {
                m_prompts.information(QStringLiteral("Bez šifrovaných dokumentů nezbývá žádná konzultace k vývozu."));
                return;
            }
        }
    }

    // The extension follows the export kind, not the filter the user picked in the dialog.
    const bool csv = kind == ExportKind::Csv;
    const QString filter = csv ? QStringLiteral("Tabulka CSV (*.csv)") : QStringLiteral("Webová stránka (*.html *.htm)");
    const QString extension = csv ? QStringLiteral(".csv") : QStringLiteral(".html");
    QString selectedFilter = filter;
    const QString folder = m_documentsFolder();
    QString path = m_prompts.saveFileName(QFileInfo(folder).isDir() ? folder : QDir::homePath(), filter, &selectedFilter);
    if (path.isEmpty())
        return;
    // Only a name without any dot gets the extension, so "denik" becomes "denik.csv" while "a.b"
    // is kept as typed.
    if (!QFileInfo(path).fileName().contains(u'.')) {
        // The dialog asked about overwriting the name as typed, not the one completed here.
        path += extension;
        if (QFileInfo::exists(path)
            && m_prompts.askYesNo(QStringLiteral("Soubor \"%1\" již existuje. Chcete jej nahradit?").arg(shown(path)))
                   != Prompts::Answer::Yes)
            return;
    }
    // `entries` stays alive until the bytes are made, so these pointers remain valid.
    const QList<const JournalEntry *> rows = pointersOf(entries);
    const QByteArray bytes = csv ? journalCsv(rows) : journalHtml(rows);
    if (const std::optional<FileFailure> failure = writeWholeFile(path, bytes)) {
        m_prompts.error(QStringLiteral("Soubor \"%1\" nelze uložit.\n%2").arg(shown(path), failure->reason));
        return;
    }
    // This message stays until the next updateStatus, after a read step or a filter change,
    // replaces it.
    m_status->setText(QStringLiteral("Vyvezeno konzultací: %1, do souboru %2.").arg(entries.size()).arg(shown(path)));
}
