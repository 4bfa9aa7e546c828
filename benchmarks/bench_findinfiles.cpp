// Find in files, for benchmarks/findinfiles.sh.
//
//   bench_findinfiles generate PLAIN_FOLDER PLAIN ENCIPHERED_FOLDER ENCIPHERED PASSWORD
//       writes PLAIN plain and ENCIPHERED enciphered documents of Czech text in code page 1250,
//       a few KB each, some with a hexagram marker line; a few hold the words "Pštrosí pero",
//       and the first of those of each kind is printed ("first plain NAME").
//   bench_findinfiles window FOLDER TEXT PASSWORD [match-case] [whole-words]
//       the window "Hledat" on FOLDER: the button "> V souborech < " is pressed and the event
//       loop runs until the search stops, at a file holding TEXT or at the end of the files; the
//       password is given at the first enciphered file, as a user would type it. Prints the
//       wall time and the processor time of the search in microseconds ("wall N", "cpu N") and
//       the file it opened, if any ("found PATH").

#include "documents/documentcipher.h"
#include "documents/documentfiles.h"
#include "documents/documenthost.h"
#include "documents/documenttext.h"
#include "documents/documentwindows.h"
#include "documents/findinfiles.h"
#include "documents/passworddialog.h"
#include "platform/clock.h"
#include "tests/support/fakeprompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// xorshift: the same documents on every run.
class Random {
public:
    quint32 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<quint32>(n)); }

private:
    quint32 m_state = 2463534242u;
};

const char16_t *const Words[] = {
    u"otázka", u"odpověď", u"kámen", u"řeka", u"voda", u"oheň", u"země", u"nebe", u"hora", u"jezero",
    u"vítr", u"hrom", u"síla", u"trpělivost", u"vytrvalost", u"počátek", u"konec", u"cesta", u"přítel",
    u"ušlechtilý", u"člověk", u"večer", u"ráno", u"úspěch", u"štěstí", u"neštěstí", u"zůstat", u"jít",
    u"čekat", u"změna", u"čas", u"učitel", u"žák", u"moudrost", u"srdce", u"mysl", u"příležitost",
    u"nebezpečí", u"přechod", u"brod", u"velká", u"malá", u"dobře", u"špatně", u"žádná", u"vina",
    u"lítost", u"zmizí", u"přináší", u"je", u"a", u"v", u"na", u"se", u"to", u"že", u"ne", u"by",
    u"Ďáblova", u"Šťastný", u"Čtvrtý", u"Řád", u"Žluť", u"Úsvit", u"Ůl", u"hřeben", u"hříbě",
};

const QString RareWords = QStringLiteral("Pštrosí pero");

QStringList czechDocument(Random &random, bool withMarker, bool withRareWords)
{
    QStringList lines;
    if (withMarker) {
        QString marker = QStringLiteral("CHHEX:");
        for (int i = 0; i < 6; ++i)
            marker += QChar(u'6' + random.below(4));
        lines << marker;
    }
    const int size = 2000 + random.below(3000);
    int written = 0;
    while (written < size) {
        QString line;
        while (line.size() < 60 + random.below(20)) {
            if (!line.isEmpty())
                line += random.below(9) == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
            line += QString::fromUtf16(Words[random.below(std::size(Words))]);
        }
        line += u'.';
        written += static_cast<int>(line.size()) + 2;
        lines << line;
        if (random.below(6) == 0)
            lines << QString();
    }
    if (withRareWords)
        lines.insert(lines.size() / 2, RareWords + QStringLiteral(" leží na cestě."));
    return lines;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

int generate(const QString &plainFolder, int plain, const QString &encipheredFolder, int enciphered,
             const QString &password)
{
    const std::optional<DocumentKey> key = checkPassword(password).key;
    if (!key || !key->isAccepted()) {
        std::fputs("the password makes no key\n", stderr);
        return 1;
    }
    QDir().mkpath(plainFolder);
    QDir().mkpath(encipheredFolder);
    Random random;
    const auto rare = [](int i) { return i % 113 == 41; };
    for (int i = 0; i < plain; ++i) {
        const QString name = QStringLiteral("záznam-%1.txt").arg(i, 5, 10, QLatin1Char('0'));
        if (!writeFile(QDir(plainFolder).filePath(name), encodeDocumentText(czechDocument(random, i % 7 == 0, rare(i)))))
            return 1;
        if (i == 41)
            std::printf("first plain %s\n", qPrintable(name));
    }
    for (int i = 0; i < enciphered; ++i) {
        const QString name = QStringLiteral("tajné-%1.txg").arg(i, 4, 10, QLatin1Char('0'));
        const QByteArray text = encodeDocumentText(czechDocument(random, i % 7 == 0, rare(i)));
        if (!writeFile(QDir(encipheredFolder).filePath(name), *sealDocument(text, *key)))
            return 1;
        if (i == 41)
            std::printf("first enciphered %s\n", qPrintable(name));
    }
    return 0;
}

// The main window as the find window sees it, with the answers a user would give.
class Host final : public DocumentHost, public PasswordAsker, public Clock {
public:
    explicit Host(QString password) : m_password(std::move(password)) {}

    QTextEdit *editor() override { return &m_editor; }
    Prompts &prompts() override { return fakePrompts; }
    const Clock &clock() const override { return *this; }
    QString documentsFolder() const override { return QString(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    PasswordReply askPassword(const PasswordRequest &) override
    {
        return {PasswordResult::Ok, SecretText(QString(m_password))};
    }

    FakePrompts fakePrompts; // answers No, Cancel or nothing

private:
    QTextEdit m_editor;
    QString m_password;
};

int searchInWindow(const QString &folder, const QString &text, const QString &password, TextSearchOptions options)
{
    Host host(password);
    DocumentWindows windows(host);
    DocumentFiles files(windows, host, host);
    FindInFiles find(host, windows);
    find.useFileCommands(files, host);
    windows.openNewDocument();
    find.setDirectory(folder);
    find.showInFront();
    find.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(options.matchCase);
    find.findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->setChecked(options.wholeWords);
    find.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(text);
    QCoreApplication::processEvents();

    QElapsedTimer wall;
    const std::clock_t cpu = std::clock();
    wall.start();
    find.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    while (find.isSearching())
        QCoreApplication::processEvents();
    const qint64 wallTime = wall.nsecsElapsed() / 1000;
    const qint64 cpuTime = static_cast<qint64>(std::clock() - cpu) * 1000000 / CLOCKS_PER_SEC;

    std::printf("wall %lld\ncpu %lld\n", wallTime, cpuTime);
    if (windows.openCount() > 1)
        std::printf("found %s\n", qPrintable(windows.currentSlot().fileName));
    for (const QString &message : host.fakePrompts.texts())
        std::printf("message %s\n", qPrintable(message));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto arg = [&](int i) { return QString::fromLocal8Bit(argv[i]); };
    if (argc == 7 && std::strcmp(argv[1], "generate") == 0)
        return generate(arg(2), arg(3).toInt(), arg(4), arg(5).toInt(), arg(6));
    if (argc >= 5 && std::strcmp(argv[1], "window") == 0) {
        QApplication app(argc, argv);
        TextSearchOptions options;
        for (int i = 5; i < argc; ++i) {
            options.matchCase |= std::strcmp(argv[i], "match-case") == 0;
            options.wholeWords |= std::strcmp(argv[i], "whole-words") == 0;
        }
        return searchInWindow(arg(2), arg(3), arg(4), options);
    }
    std::fputs("usage: bench_findinfiles generate PLAIN_FOLDER PLAIN ENCIPHERED_FOLDER ENCIPHERED PASSWORD\n"
               "       bench_findinfiles window FOLDER TEXT PASSWORD [match-case] [whole-words]\n",
               stderr);
    return 2;
}
