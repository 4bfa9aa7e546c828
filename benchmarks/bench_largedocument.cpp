// A large plain document: opening, switching to and from it, saving it, and the memory it takes,
// each beside its reference measured in the same process.
//
//   bench_largedocument make FILE MEGABYTES   writes a document of readings, as consultations write them
//   bench_largedocument hexora FILE           the document windows and file commands
//   bench_largedocument bare FILE             a bare QTextEdit given the same text
//
// "hexora" prints, in milliseconds of wall time and of processor time:
//   open        from the open command to the editor's first paint of the document
//   away, back  a switch from the document (caret at its end) to a one-line one, and back
//   small       a switch between two one-line documents, the reference for both
//   screen      a switch from a one-line document to one of a hundred lines (caret at its end):
//               what a full editor costs to paint, whatever the size of the document behind it
//   save        saving the document unchanged
//   copy        reading the file and writing it whole, the reference for saving
// and in megabytes the file's size and the peak memory added by opening, switching and saving.
// "bare" prints the same for QTextEdit::setPlainText of the file's text (read and decoded whole):
// open and the peak memory. Run the variants several times, alternating, as
// benchmarks/largedocument.sh does.

#include "book/reading.h"
#include "documents/documentfiles.h"
#include "documents/documenthost.h"
#include "documents/documenttext.h"
#include "documents/documentwindows.h"
#include "documents/passworddialog.h"
#include "model/figure.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/wholefile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdio>
#include <ctime>

namespace {

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// The peak so far is reset to what is resident now, so that a phase's peak is its own.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double processorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

struct Stopwatch {
    QElapsedTimer wall;
    double processor = processorMs();
    Stopwatch() { wall.start(); }
    QString figures() const
    {
        return QStringLiteral("%1 %2").arg(wall.nsecsElapsed() / 1e6, 0, 'f', 1).arg(processorMs() - processor, 0, 'f', 1);
    }
};

// Runs the event loop until `widget` has painted, so that a phase ends when the user sees it.
class PaintWait : public QObject {
public:
    explicit PaintWait(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    void wait()
    {
        m_painted = false;
        m_widget->update();
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    QWidget *m_widget;
    bool m_painted = false;
};

QFont editorFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(18);
    return font;
}

// The documents' window without dialogs: every question is answered Yes and noted.
class Host final : public DocumentHost, public Prompts, public PasswordAsker {
public:
    explicit Host(QString folder) : m_folder(std::move(folder))
    {
        edit.setFont(editorFont());
        edit.setLineWrapMode(QTextEdit::WidgetWidth);
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // as the document editor has it
        edit.resize(640, 980);
        edit.show();
    }
    QTextEdit *editor() override { return &edit; }
    Prompts &prompts() override { return *this; }
    const Clock &clock() const override { return m_clock; }
    QString documentsFolder() const override { return m_folder; }

    void information(const QString &text) override { said << text; }
    void error(const QString &text) override { said << text; }
    void error(const QString &text, const QString &) override { said << text; }
    Answer askYesNo(const QString &text) override { return said << text, Answer::Yes; }
    Answer askYesNoCancel(const QString &text) override { return said << text, Answer::Yes; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, QString *) override { return {}; }
    std::optional<QColor> color(const QColor &) override { return {}; }
    std::optional<FontChoice> font(const QFont &, const QColor &) override { return {}; }
    bool print(QPrinter *) override { return false; }
    bool printerSetup(QPrinter *) override { return false; }
    PasswordReply askPassword(const PasswordRequest &) override { return {}; }

    QTextEdit edit;
    QStringList said;

private:
    SystemClock m_clock;
    QString m_folder;
};

int make(const QString &path, int megabytes)
{
    // Readings of figures drawn at random, with and without the developing section, as a
    // diligent user's document would hold them over the years.
    QRandomGenerator random(20240601);
    const qsizetype target = qsizetype(megabytes) << 20;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    qsizetype written = 0;
    for (int n = 0; written < target; ++n) {
        Figure figure;
        for (int position = 1; position <= 6; ++position)
            figure.set(position, lineFromDigit(6 + int(random.bounded(4))));
        ReadingText reading{QStringLiteral("%1. 1. 2024, 10:%2:00").arg(n % 28 + 1).arg(n % 60, 2, 10, QLatin1Char('0')),
                            QStringLiteral("Otázka: otázka číslo %1").arg(n)};
        appendConsultationReading(reading, figure, ReadingOptions{n % 3 == 0, true});
        QByteArray bytes = encodeDocumentText(reading);
        if (written + bytes.size() > target)
            bytes.truncate(target - written);
        written += file.write(bytes);
    }
    return file.commit() ? 0 : 1;
}

int hexora(const QString &path)
{
    QTemporaryDir dir;
    const QString small1 = dir.filePath(QStringLiteral("jedna.txt"));
    const QString small2 = dir.filePath(QStringLiteral("dva.txt"));
    for (const QString &name : {small1, small2}) {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly) || f.write("Jeden \xf8\xe1\x64\x65k.\r\n") < 0)
            return 1;
    }
    const QString large = dir.filePath(QStringLiteral("velky.txt"));
    if (!QFile::copy(path, large))
        return 1;
    // A screenful: the first lines of the large document.
    const QString page = dir.filePath(QStringLiteral("stranka.txt"));
    {
        QFile in(path);
        QFile out(page);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return 1;
        for (int line = 0; line < 100; ++line)
            out.write(in.readLine());
    }

    Host host(dir.path());
    DocumentWindows windows(host);
    DocumentFiles files(windows, host, host);
    PaintWait painted(host.edit.viewport());
    windows.openNewDocument();
    files.openDocumentFile(small1);
    files.openDocumentFile(small2);
    files.openDocumentFile(page);
    QTextCursor pageEnd(host.edit.document());
    pageEnd.movePosition(QTextCursor::End);
    host.edit.setTextCursor(pageEnd);
    painted.wait();

    resetPeak();
    const long before = statusKb("VmRSS:");
    Stopwatch open;
    files.openDocumentFile(large);
    painted.wait();
    const QString openFigures = open.figures();
    const int largeSlot = windows.currentIndex();
    const int smallSlot = windows.slotOfFile(small1);
    QTextCursor end(host.edit.document());
    end.movePosition(QTextCursor::End);
    host.edit.setTextCursor(end);
    painted.wait();

    Stopwatch away;
    windows.switchToWindow(smallSlot);
    painted.wait();
    const QString awayFigures = away.figures();
    Stopwatch back;
    windows.switchToWindow(largeSlot);
    painted.wait();
    const QString backFigures = back.figures();
    windows.switchToWindow(windows.slotOfFile(small2));
    painted.wait();
    Stopwatch small;
    windows.switchToWindow(smallSlot);
    painted.wait();
    const QString smallFigures = small.figures();
    Stopwatch screen;
    windows.switchToWindow(windows.slotOfFile(page));
    painted.wait();
    const QString screenFigures = screen.figures();

    windows.switchToWindow(largeSlot);
    painted.wait();
    const long shownPeak = statusKb("VmHWM:");
    Stopwatch save;
    files.saveDocument(true);
    const QString saveFigures = save.figures();
    const long peak = statusKb("VmHWM:");

    Stopwatch copy;
    const FileContents contents = readWholeFile(path);
    const bool copied = !contents.failure && !writeWholeFile(dir.filePath(QStringLiteral("kopie.txt")), contents.bytes);
    const QString copyFigures = copy.figures();

    const bool same = copied && QFile(large).size() == QFileInfo(path).size();
    if (!host.said.isEmpty() || !same) {
        std::fprintf(stderr, "unexpected: %s\n", qPrintable(host.said.join(u'|')));
        return 1;
    }
    std::printf("open %s away %s back %s small %s screen %s save %s copy %s file %.1f shown %.1f peak %.1f\n",
                qPrintable(openFigures), qPrintable(awayFigures), qPrintable(backFigures), qPrintable(smallFigures),
                qPrintable(screenFigures), qPrintable(saveFigures), qPrintable(copyFigures), QFileInfo(path).size() / 1048576.0,
                (shownPeak - before) / 1024.0, (peak - before) / 1024.0);
    return 0;
}

int bare(const QString &path)
{
    QTextEdit edit;
    edit.setFont(editorFont());
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.resize(640, 980);
    edit.show();
    PaintWait painted(edit.viewport());
    painted.wait();

    resetPeak();
    const long before = statusKb("VmRSS:");
    Stopwatch open;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        edit.setPlainText(QStringDecoder("windows-1250").decode(file.readAll()));
    }
    painted.wait();
    const QString openFigures = open.figures();
    const long peak = statusKb("VmHWM:");
    std::printf("open %s file %.1f peak %.1f\n", qPrintable(openFigures), QFileInfo(path).size() / 1048576.0,
                (peak - before) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == u"make")
        return make(args[2], args[3].toInt());
    if (args.size() >= 3 && args[1] == u"hexora")
        return hexora(args[2]);
    if (args.size() >= 3 && args[1] == u"bare")
        return bare(args[2]);
    std::fprintf(stderr, "bench_largedocument make FILE MEGABYTES | hexora FILE | bare FILE\n");
    return 2;
}
