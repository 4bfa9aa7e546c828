// hexora-txg: reads and writes enciphered Hexora documents without the window, for backups,
// conversions and other machines.
//
//   hexora-txg decrypt [--password-stdin] IN OUT   the document's text (code page 1250) to OUT
//   hexora-txg encrypt [--password-stdin] IN OUT   the bytes of IN as an enciphered document
//
// The password is never taken from the command line, where other users could read it.

#include "documents/documentcipher.h"
#include "documents/documenttext.h"
#include "documents/txg/terminalpassword.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif
#include <iostream>
#include <optional>
#include <string>

namespace {

enum ExitStatus { Success = 0, WrongPassword = 1, Failure = 2 };

const char Usage[] =
    "Použití:\n"
    "  hexora-txg decrypt [--password-stdin] VSTUP VÝSTUP\n"
    "  hexora-txg encrypt [--password-stdin] VSTUP VÝSTUP\n"
    "\n"
    "decrypt  zapíše text šifrovaného dokumentu VSTUP do souboru VÝSTUP\n"
    "encrypt  zašifruje text souboru VSTUP (kódová stránka 1250) do dokumentu VÝSTUP\n"
    "\n"
    "VÝSTUP \"-\" znamená standardní výstup.\n"
    "--password-stdin  heslo je první řádek standardního vstupu; bez této volby se program\n"
    "                  na heslo zeptá na terminálu (psaní se nezobrazuje).\n";

struct Arguments {
    bool encrypt = false;
    bool passwordFromStdin = false;
    QString input;
    QString output;
};

void printError(const QString &message)
{
    std::fputs(qPrintable(message + u'\n'), stderr);
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

std::optional<Arguments> parseArguments(const QStringList &arguments)
{
    Arguments parsed;
    QStringList files;
    for (const QString &argument : arguments.sliced(1)) {
        if (argument == u"--password-stdin")
            parsed.passwordFromStdin = true;
        else if (argument.startsWith(u"--") || (argument.startsWith(u'-') && argument != u"-"))
            return std::nullopt;
        else
            files.append(argument);
    }
    if (files.size() != 3 || (files[0] != u"encrypt" && files[0] != u"decrypt"))
        return std::nullopt;
    parsed.encrypt = files[0] == u"encrypt";
    parsed.input = files[1];
    parsed.output = files[2];
    return parsed;
}

// The raw password line, from standard input or typed on the terminal.
std::optional<QByteArray> readPassword(const Arguments &arguments, QString *error)
{
    if (arguments.passwordFromStdin) {
        std::string line;
        std::getline(std::cin, line);
        return QByteArray::fromStdString(line);
    }
    const std::optional<QByteArray> typed = readPasswordFromTerminal("Heslo: ");
    if (!typed) {
        *error = QStringLiteral("Heslo nelze zadat, protože chybí terminál. Použijte --password-stdin.");
        return std::nullopt;
    }
    if (arguments.encrypt) {
        // As when saving in the window: a typing error would make the document unreadable.
        const std::optional<QByteArray> again = readPasswordFromTerminal("Opakujte heslo: ");
        if (again != typed) {
            *error = QStringLiteral("Chybné potvrzení hesla.");
            return std::nullopt;
        }
    }
    return typed;
}

std::optional<QByteArray> obtainKey(const Arguments &arguments, QString *error)
{
    const std::optional<QByteArray> line = readPassword(arguments, error);
    if (!line)
        return std::nullopt;

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString password = utf8.decode(*line);
    if (utf8.hasError()) {
        *error = QStringLiteral("Heslo není platný text v kódování UTF-8.");
        return std::nullopt;
    }
    const std::optional<QByteArray> key = passwordKey(password);
    if (!key) {
        const QString missing = charactersOutsideCodePage(passwordWithoutBlanks(password));
        *error = QStringLiteral("Heslo obsahuje znaky, které kódová stránka 1250 nezná: %1")
                     .arg(missing);
        return std::nullopt;
    }
    if (key->isEmpty()) {
        *error = QStringLiteral("Nebylo zadáno heslo.");
        return std::nullopt;
    }
    return key;
}

// Asks for 2 MiB pages behind a large buffer. Faulting in 64 MiB of fresh 4 KiB pages can take
// longer than enciphering them.
void preferLargePages(char *data, qsizetype size)
{
#ifdef Q_OS_LINUX
    constexpr quintptr LargePage = 2 * 1024 * 1024;
    const quintptr begin = (quintptr(data) + LargePage - 1) & ~(LargePage - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(LargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

// Appends the whole file to `buffer`, leaving room for `spare` more bytes, so that the one
// buffer the file is read into is also the one that gets enciphered and written.
bool appendFile(const QString &path, QByteArray &buffer, qsizetype spare, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Soubor %1 nelze otevřít: %2").arg(nativePath(path), file.errorString());
        return false;
    }
    if (file.isSequential()) {
        buffer += file.readAll();
    } else {
        const qint64 size = file.size();
        const qsizetype start = buffer.size();
        buffer.reserve(start + size + spare);
        preferLargePages(buffer.data(), buffer.capacity());
        buffer.resize(start + size);
        qint64 done = 0;
        while (done < size) {
            const qint64 got = file.read(buffer.data() + start + done, size - done);
            if (got <= 0)
                break;
            done += got;
        }
        buffer.resize(start + done);
    }
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("Soubor %1 nelze přečíst: %2").arg(nativePath(path), file.errorString());
        return false;
    }
    return true;
}

bool writeStandardOutput(QByteArrayView data, QString *error)
{
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly) && out.write(data.data(), data.size()) == data.size()
        && out.flush())
        return true;
    *error = QStringLiteral("Standardní výstup nelze zapsat: %1").arg(out.errorString());
    return false;
}

// Replaces the file only once everything is written: a failure leaves no partial file.
bool writeFile(const QString &path, QByteArrayView data, QString *error)
{
    if (path == u"-")
        return writeStandardOutput(data, error);
    // Unbuffered: a short write on a full disk must show in write()'s count, not vanish in commit().
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(nativePath(path), out.errorString());
        return false;
    }
    if (out.write(data.data(), data.size()) != data.size() || !out.commit()) {
        *error = QStringLiteral("Soubor %1 nelze zapsat: %2").arg(nativePath(path), out.errorString());
        return false;
    }
    return true;
}

int encrypt(QByteArray &buffer, const QByteArray &key, const QString &output)
{
    if (!EncipherData(buffer, key)) {
        printError(QStringLiteral("S tímto heslem nelze šifrovat (dává slabý klíč). Zvolte jiné heslo."));
        return Failure;
    }
    QString error;
    if (!writeFile(output, buffer, &error)) {
        printError(error);
        return Failure;
    }
    return Success;
}

int decrypt(QByteArray &buffer, const QByteArray &key, const QString &output)
{
    DecipherData(buffer, key);
    if (!HasCheckBlock(buffer)) {
        printError(QStringLiteral("Chybné heslo."));
        return WrongPassword;
    }
    QString error;
    if (!writeFile(output, documentText(buffer), &error)) {
        printError(error);
        return Failure;
    }
    return Success;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList rawArguments = QCoreApplication::arguments();
    if (rawArguments.contains(u"--help") || rawArguments.contains(u"-h")) {
        std::fputs(Usage, stdout);
        return Success;
    }
    const std::optional<Arguments> arguments = parseArguments(rawArguments);
    if (!arguments) {
        std::fputs(Usage, stderr);
        return Failure;
    }

    // The input first, so that nobody types a password for a file that cannot be read.
    QString error;
    QByteArray buffer;
    if (arguments->encrypt)
        buffer.append(DocumentCipher::checkBlock());
    const qsizetype spare = arguments->encrypt ? DocumentCipher::MaxTrailerSize : 0;
    if (!appendFile(arguments->input, buffer, spare, &error)) {
        printError(error);
        return Failure;
    }

    const std::optional<QByteArray> key = obtainKey(*arguments, &error);
    if (!key) {
        printError(error);
        return Failure;
    }
    return arguments->encrypt ? encrypt(buffer, *key, arguments->output)
                              : decrypt(buffer, *key, arguments->output);
}
