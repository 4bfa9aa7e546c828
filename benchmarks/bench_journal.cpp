// Fills a folder with saved consultations (a tenth of them enciphered) and measures how soon the
// journal window shows its first row and its whole list: the first showing, and the showing
// after it, when the plain documents are known. Also the reading alone, without a window.
//
//   bench_journal [documents]      (2000 when not given; runs without a display)
//   bench_journal --fill FOLDER N  writes N such documents into FOLDER and ends (for looking at
//                                  the window with a folder of consultations; password "heslo123")

#include "book/reading.h"
#include "documents/documentcipher.h"
#include "documents/documenttext.h"
#include "documents/hexagrammarker.h"
#include "documents/passworddialog.h"
#include "journal/journalmodel.h"
#include "journal/journalreading.h"
#include "journal/journalwindow.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

const QString Password = QStringLiteral("heslo123");

const QStringList Questions{
    QStringLiteral("Mám přijmout nabídku nové práce?"),
    QStringLiteral("Jak se postavit ke sporu se sousedem?"),
    QStringLiteral("Co mi přinese cesta do Brna?"),
    QStringLiteral("Je vhodná doba začít podnikat?"),
    QStringLiteral("Jak dál ve vztahu s Petrou?"),
    QStringLiteral("Mám se přestěhovat na venkov?"),
    QStringLiteral("Na co si dát pozor v příštím měsíci?"),
    QStringLiteral("Jak pomoci otci po nemoci?"),
    QStringLiteral("Stojí za to studovat znovu?"),
    QStringLiteral("Co znamená můj sen o vodě?"),
    QStringLiteral("Jak naložit s dědictvím?"),
    QStringLiteral("Mám říct pravdu kolegovi?"),
};

// Always answers Ok with the same password that sealed the enciphered documents, so the journal
// window opens them with nobody at the keyboard.
class AnsweringPasswords final : public PasswordAsker {
public:
    PasswordReply askPassword(const PasswordRequest &) override
    {
        QString typed = Password;
        return {PasswordResult::Ok, SecretText(std::move(typed))};
    }
};

// Three coins a line, as a consultation throws them.
Figure thrownFigure(quint32 &state)
{
    std::array<LineValue, 6> lines{};
    for (LineValue &line : lines) {
        int sum = 0;
        for (int coin = 0; coin < 3; ++coin) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Each coin adds 2 or 3, so the sum lies from 6 to 9; for example, coins of 3, 2 and 2
            // give 7, which `lineFromDigit` turns into a line.
            sum += 2 + int(state & 1);
        }
        line = lineFromDigit(sum);
    }
    return Figure(lines);
}

qsizetype fillFolder(const QString &folder, int count)
{
    // The Czech locale fixes the day, month and time formats of the first line, whatever the
    // machine's own settings are.
    const QLocale czech(QLocale::Czech, QLocale::Czechia);
    quint32 state = 2463534242u;
    qsizetype bytes = 0;
    const std::optional<DocumentKey> key = checkPassword(Password).key;
    QDateTime when(QDate(2024, 1, 1), QTime(8, 0));
    // With 2000 documents the step is 31 536 000 / 2000 + 1037 = 16 805 seconds, about 4.7 hours.
    // The added 1037 seconds keep the times from landing on round values.
    const qint64 step = 365LL * 86400 / count + 1037;  // a year of consultations
    for (int i = 0; i < count; ++i) {
        const Figure figure = thrownFigure(state);
        when = when.addSecs(step);
        QStringList lines{czech.toString(when.date(), QStringLiteral("d.M.yy")) + QStringLiteral(", ")
                              + czech.toString(when.time(), QStringLiteral("H:mm:ss")),
                          QStringLiteral("Otázka: ") + Questions[i % Questions.size()]};
        appendConsultationReading(lines, figure, ReadingOptions{true, true});
        const QByteArray text = encodeDocumentText(HexagramMarker::toFileLines(lines, figure));
        // Indices 9, 19, 29 and so on are enciphered, so exactly count / 10 documents are sealed,
        // which matches the figure printed in `main`: 200 out of 2000.
        const bool enciphered = i % 10 == 9;
        const QByteArray file = enciphered ? *sealDocument(text, *key) : text;
        // The number is padded to five digits, as in "konzultace-00042.txt", so the names sort in
        // the order they were written.
        QFile out(QDir(folder).filePath(QStringLiteral("konzultace-%1.%2").arg(i, 5, 10, QLatin1Char('0'))
                                            .arg(enciphered ? QStringLiteral("txg") : QStringLiteral("txt"))));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
            std::exit(1);
        }
        bytes += file.size();
    }
    return bytes;
}

// Times are in milliseconds from the call to `showInFront`; a `firstRow` of zero means no row was
// inserted.
struct Showing {
    double firstRow = 0;
    double wholeList = 0;
    int rows = 0;
};

Showing showJournal(JournalWindow &window)
{
    Showing result;
    QElapsedTimer clock;
    QEventLoop loop;
    // Only the first insertion is timed; later batches find `firstRow` already set.
    const auto first = QObject::connect(&window.model(), &QAbstractItemModel::rowsInserted, &window, [&] {
        if (result.firstRow == 0)
            result.firstRow = clock.nsecsElapsed() / 1e6;
    });
    const auto done = QObject::connect(&window, &JournalWindow::readingFinished, &loop, &QEventLoop::quit);
    clock.start();
    window.showInFront();
    // If the reading has already finished by the time `showInFront` returns, the finish signal has
    // already fired, and entering the loop would wait forever.
    if (window.isReading())
        loop.exec();
    result.wholeList = clock.nsecsElapsed() / 1e6;
    result.rows = window.listed().rowCount();
    // The lambdas capture `result` and `clock` by reference. Without disconnecting, a later row
    // insertion would write into this function's stack frame after it has returned.
    QObject::disconnect(first);
    QObject::disconnect(done);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // Running offscreen lets the benchmark work without a display, unless the environment has
    // already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    if (argc == 4 && qstrcmp(argv[1], "--fill") == 0) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        fillFolder(QString::fromLocal8Bit(argv[2]), std::max(1, std::atoi(argv[3])));
        return 0;
    }
    // As with the other arguments, any count that does not parse gives at least one document.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    // The temporary folder and every document in it are removed when `main` returns.
    QTemporaryDir dir;
    const qsizetype bytes = fillFolder(dir.path(), count);
    std::printf("%d documents, %d of them enciphered, %.1f MiB\n", count, count / 10, bytes / 1048576.0);

    {
        QElapsedTimer clock;
        clock.start();
        JournalReading reading(dir.path());
        int consultations = 0;
        while (!reading.atEnd()) {
            // A step that needs a password reads nothing; the loop sets the key and asks again, so
            // the document waiting for it is read on the next pass.
            if (reading.needsPassword()) {
                reading.setPassword(checkPassword(Password).key);
                continue;
            }
            // Only results carrying an entry are counted as consultations.
            consultations += reading.readNext().entry.has_value();
        }
        std::printf("reading alone, no window:        %8.1f ms for %d consultations\n", clock.nsecsElapsed() / 1e6,
                    consultations);
    }

    QtPrompts prompts(nullptr);
    AnsweringPasswords passwords;
    // The folder is passed as a function, so the window asks for it each time rather than keeping
    // a copy.
    JournalWindow window([&] { return dir.path(); }, prompts, passwords);
    window.resize(1000, 680);
    const Showing cold = showJournal(window);
    std::printf("first showing:  first row after %8.1f ms, whole list (%d rows) after %8.1f ms\n", cold.firstRow, cold.rows,
                cold.wholeList);
    // The same window object is shown a second time, so anything it kept from the first showing
    // takes part in the second measurement.
    window.close();
    const Showing warm = showJournal(window);
    std::printf("second showing: first row after %8.1f ms, whole list (%d rows) after %8.1f ms\n", warm.firstRow, warm.rows,
                warm.wholeList);
    return 0;
}
