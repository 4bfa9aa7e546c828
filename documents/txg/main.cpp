// hexora-txg: reads and writes enciphered Hexora documents without the window, for backups,
// conversions and other machines.
//
//   hexora-txg decrypt [--password-stdin] IN OUT   the document's text (code page 1250) to OUT
//   hexora-txg encrypt [--password-stdin] IN OUT   the bytes of IN as an enciphered document
//
// The password is never taken from the command line, where other users could read it. The
// exit codes are in Usage below.

#include "documents/documentcipher.h"
#include "documents/secret.h"
#include "documents/txg/terminalpassword.h"
#include "documents/txg/txgreader.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using namespace Txg;

const char Usage[] =
    "Použití:\n"
    "  hexora-txg decrypt [--password-stdin] VSTUP VÝSTUP\n"
    "  hexora-txg encrypt [--password-stdin] VSTUP VÝSTUP\n"
    "\n"
    "decrypt  zapíše text šifrovaného dokumentu VSTUP do souboru VÝSTUP\n"
    "encrypt  zašifruje text souboru VSTUP (kódová stránka 1250) do dokumentu VÝSTUP\n"
    "\n"
    "VÝSTUP \"-\" znamená standardní výstup. Jinak je VÝSTUP obyčejný soubor (nebo odkaz\n"
    "na něj), který se nahradí až po zapsání celého obsahu; složku, zařízení ani rouru\n"
    "program nepřepíše. VSTUP může mít nejvýše 512 MiB.\n"
    "\n"
    "--password-stdin  heslo je první řádek standardního vstupu; bez této volby se program\n"
    "                  na heslo zeptá na terminálu (psaní se nezobrazuje).\n"
    "Heslo má 1 až 255 znaků, všechny z kódové stránky 1250; mezery na začátku a na konci\n"
    "se nepočítají.\n"
    "\n"
    "Návratové kódy:\n"
    "  0  hotovo\n"
    "  1  chybné heslo\n"
    "  2  jiná chyba (volby, heslo, soubor nelze přečíst nebo zapsat)\n"
    "  3  dokument je poškozený (například zkrácený); zapsal se text, který se dal přečíst\n"
    "Při kódech 1 a 2 soubor VÝSTUP nevznikne ani se nezmění.\n";

static_assert(MaxWholeFileSize == qsizetype(512) * 1024 * 1024, "the usage names the input limit");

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
std::optional<SecretBytes> readPassword(const Arguments &arguments, QString *error)
{
    if (arguments.passwordFromStdin) {
        std::string line;
        std::getline(std::cin, line);
        SecretBytes password(QByteArray(line.data(), qsizetype(line.size())));
        wipeMemory(line.data(), line.size());
        return password;
    }
    std::optional<QByteArray> typed = readPasswordFromTerminal("Heslo: ");
    if (!typed) {
        *error = QStringLiteral("Heslo nelze zadat, protože chybí terminál. Použijte --password-stdin.");
        return std::nullopt;
    }
    SecretBytes password(std::move(*typed));
    if (arguments.encrypt) {
        // As when saving in the window: a typing error would make the document unreadable.
        std::optional<QByteArray> again = readPasswordFromTerminal("Opakujte heslo: ");
        const SecretBytes repeated(again ? std::move(*again) : QByteArray());
        if (!again || repeated.value() != password.value()) {
            *error = QStringLiteral("Chybné potvrzení hesla.");
            return std::nullopt;
        }
    }
    return password;
}

// The key under the same rule as in the window; nothing, with the reason, when the password
// cannot be one. A key the cipher refuses is given: it opens what was stored unenciphered under
// it and refuses to encipher.
std::optional<DocumentKey> obtainKey(const Arguments &arguments, QString *error)
{
    const std::optional<SecretBytes> line = readPassword(arguments, error);
    if (!line)
        return std::nullopt;

    QStringDecoder utf8(QStringDecoder::Utf8);
    const SecretText password(utf8.decode(line->value()));
    if (utf8.hasError()) {
        *error = QStringLiteral("Heslo není platný text v kódování UTF-8.");
        return std::nullopt;
    }
    PasswordCheck check = checkPassword(password.value());
    switch (check.verdict) {
    case PasswordVerdict::Empty:
        *error = QStringLiteral("Nebylo zadáno heslo.");
        break;
    case PasswordVerdict::TooLong:
        *error = QStringLiteral("Heslo může mít nejvýše %1 znaků.").arg(MaxPasswordLength);
        break;
    case PasswordVerdict::OutsideCodePage:
        *error = QStringLiteral("Heslo obsahuje znaky, které kódová stránka 1250 nezná: %1.")
                     .arg(check.refusedCharacters);
        break;
    case PasswordVerdict::Usable:
    case PasswordVerdict::RefusedKey:
        break;
    }
    return std::move(check.key);
}

// Straight to the descriptor: stdio's buffer would report a full disk only when it is flushed,
// and then without the system's reason.
bool writeStandardOutput(QByteArrayView data, QString *error)
{
    QFile out;
    std::optional<FileFailure> failure;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
        failure = FileFailure{FileFailure::Step::Open, out.errorString()};
    else
        failure = writeAllTo(out, data);
    if (!failure)
        return true;
    *error = QStringLiteral("Standardní výstup nelze zapsat: %1").arg(failure->reason);
    return false;
}

QString cannotCreate(const QString &path, const QString &reason)
{
    return QStringLiteral("Soubor %1 nelze vytvořit ani nahradit: %2").arg(nativePath(path), reason);
}

// Replaces the file only once everything is written: a failure leaves no partial file.
bool writeFile(const QString &path, QByteArrayView data, QString *error)
{
    if (path == u"-")
        return writeStandardOutput(data, error);
    const std::optional<FileFailure> failure = writeWholeFile(path, data);
    if (!failure)
        return true;
    *error = failure->step == FileFailure::Step::Open
                 ? cannotCreate(path, failure->reason)
                 : QStringLiteral("Soubor %1 nelze zapsat: %2").arg(nativePath(path), failure->reason);
    return false;
}

int encrypt(QByteArray &buffer, const DocumentKey &key, const QString &output)
{
    if (!sealDocumentBuffer(buffer, key)) {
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

int decrypt(QByteArray &&stored, const DocumentKey &key, const QString &input, const QString &output)
{
    const Decrypted decrypted = decryptStored(std::move(stored), key);
    if (decrypted.status == WrongPassword) {
        printError(QStringLiteral("Chybné heslo."));
        return WrongPassword;
    }
    if (decrypted.status == Damaged)
        printError(QStringLiteral("Soubor %1 je poškozený (například zkrácený): zapíše se text, který se podařilo "
                                  "přečíst, bez posledního řádku.")
                       .arg(nativePath(input)));
    QString error;
    if (!writeFile(output, decrypted.text, &error)) {
        printError(error);
        return Failure;
    }
    return decrypted.status;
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
    QByteArray buffer;
    if (const std::optional<FileFailure> failure = readInput(arguments->input, arguments->encrypt, buffer)) {
        const QString message = failure->step == FileFailure::Step::Open ? QStringLiteral("Soubor %1 nelze otevřít: %2")
                                                                         : QStringLiteral("Soubor %1 nelze přečíst: %2");
        printError(message.arg(nativePath(arguments->input), failure->reason));
        return Failure;
    }
    // Nor for an output that will be refused.
    if (arguments->output != u"-") {
        if (const std::optional<QString> refusal = replacementRefusal(arguments->output)) {
            printError(cannotCreate(arguments->output, *refusal));
            return Failure;
        }
    }

    QString error;
    const std::optional<DocumentKey> key = obtainKey(*arguments, &error);
    if (!key) {
        printError(error);
        return Failure;
    }
    return arguments->encrypt ? encrypt(buffer, *key, arguments->output)
                              : decrypt(std::move(buffer), *key, arguments->input, arguments->output);
}
