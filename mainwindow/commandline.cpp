/*
 * Reads the command line, words the texts it prints, and decides from injected environment lookups
 * whether Qt has a display to use. It also opens the named files in order through the document
 * files. parse stops at the first option that ends the program. environmentNamesDisplay follows
 * QT_QPA_PLATFORM's fallback list when it is set. openNamedDocuments stops after the first file
 * refused for lack of a slot.
 */
#include "mainwindow/commandline.h"

#include "documents/documentfiles.h"
#include "documents/documentwindows.h"

#include <QDir>
#include <QFileInfo>

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    // mid(1) skips the program's name, so an empty list, or one holding only the name, gives Run
    // with no files.
    for (const QString &argument : arguments.mid(1)) {
        // A lone "-", anything not starting with a dash, and everything after "--" are taken as
        // file names; for example, "-x" after "--" is a file.
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            line.files.append(argument);
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"-h" || argument == u"--help") {
            line.action = Action::Help;
            return line;
        } else if (argument == u"-v" || argument == u"--version") {
            line.action = Action::Version;
            return line;
        } else {
            line.action = Action::Usage;
            line.unknownOption = argument;
            return line;
        }
    }
    return line;
}

QString helpText()
{
    return QStringLiteral(
        "Použití: hexora [VOLBY] [SOUBOR...]\n"
        "Hexora – otázka Knize proměn: hod mincemi, hexagram a jeho výklad.\n"
        "\n"
        "Každý SOUBOR se otevře jako dokument ve vlastním okně; otevřeno může být nejvýše\n"
        "devět dokumentů. Soubor s příponou .txt je prostý text, každý jiný je šifrovaný\n"
        "dokument a program se zeptá na heslo.\n"
        "\n"
        "Volby:\n"
        "  -h, --help     vypíše tuto nápovědu a skončí\n"
        "  -v, --version  vypíše verzi programu a skončí\n"
        "  --             konec voleb: další argumenty jsou jména souborů\n"
        "\n"
        "Podrobnosti uvádí manuálová stránka hexora(1) a uživatelská příručka.\n");
}

QString versionText()
{
    return QStringLiteral("Hexora, verze " HEXORA_VERSION "\n");
}

QString usageText(const QString &unknownOption)
{
    return QStringLiteral("hexora: neznámá volba „%1“\n"
                          "Použití: hexora [VOLBY] [SOUBOR...]\n"
                          "Přehled voleb vypíše „hexora --help“.\n")
        .arg(unknownOption);
}

QString noDisplayText()
{
    return QStringLiteral("hexora: Hexora je grafický program a ke spuštění potřebuje grafický displej, "
                          "žádný však není k dispozici.\n"
                          "Spusťte ji v grafickém prostředí (nastavená proměnná DISPLAY nebo WAYLAND_DISPLAY), "
                          "případně pod xvfb-run.\n");
}

bool environmentNamesDisplay(const std::function<QString(const char *)> &variable)
{
    const QString platforms = variable("QT_QPA_PLATFORM");
    const bool x11 = !variable("DISPLAY").isEmpty();
    const bool wayland = !variable("WAYLAND_DISPLAY").isEmpty();
    // When QT_QPA_PLATFORM is not set, either display variable is enough.
    if (platforms.isEmpty())
        return x11 || wayland;
    // "wayland;xcb" names fallbacks, "offscreen:fontengine=freetype" a platform with arguments.
    for (const QString &entry : platforms.split(u';', Qt::SkipEmptyParts)) {
        // Only the text before the first colon names the platform: "offscreen:fontengine=freetype"
        // gives "offscreen", which returns true at once.
        const QString name = entry.section(u':', 0, 0).trimmed();
        // Entries are tried in order. An entry whose display variable is empty falls through to
        // the next one instead of failing, so "wayland;xcb" with only DISPLAY set succeeds on xcb.
        if (name == u"xcb") {
            if (x11)
                return true;
        } else if (name.startsWith(u"wayland")) {
            if (wayland)
                return true;
        } else {
            return true;
        }
    }
    // This is reached only when every listed platform needs a display variable that is empty, or
    // when the list holds nothing but separators.
    return false;
}

void openNamedDocuments(DocumentFiles &files, const DocumentWindows &windows, const QStringList &paths)
{
    for (const QString &given : paths) {
        // The path is made absolute and cleaned before the slot lookup, so "./a.txt" and "a.txt"
        // reach the check in the same spelling.
        const QString path = QDir::cleanPath(QFileInfo(given).absoluteFilePath());
        // The message about the limit is said once; the files after it would only repeat it.
        const bool refused = windows.openCount() >= DocumentWindows::SlotCount && !windows.slotOfFile(path);
        files.openDocumentFile(path);
        if (refused)
            break;
    }
}
