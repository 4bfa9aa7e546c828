// Reading the settings at start and saving them, against reading and atomically writing the same
// bytes with QFile and QSaveFile, for two files: the values the program writes (the 28 of a save,
// the installation folder and the page margins), and the same values amid 2.3 MB of other
// sections (a settings file that holds an exported branch of other programs' settings besides).
//
//   bench_settings [runs] [folder]
//
// The files are made in a new folder inside `folder` (default: the current one, so that the
// disk and its flushing are those of a real settings file, not of a memory file system). Each
// figure is the median of `runs` alternating runs (default 9); the reference runs beside the
// program's own in each round. "one write per value" does what every save did before a save was
// one write: each value read, changed and written on its own.

#include "settings/appsettings.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const WindowPlaces places{QRect(465, 540, 815, 444), QRect(562, 15, 571, 994), QPoint(9, 562), QPoint(9, 96),
                          QRect(96, 128, 1088, 768)};

// Choices that differ from those of the save before, so that every save has something to write.
StoredChoices someChoices(int serial)
{
    StoredChoices choices = designedChoices();
    choices.editorFont = FontSpec{QStringLiteral("Arial CE"), 11 + serial % 2, false, false, false, false, documentTextColor};
    choices.editorBackground = clBlack;
    choices.fuSiTicked = serial % 2 == 1;
    choices.panelTop = serial % 1000;
    choices.panelLeft = 300;
    choices.wood = serial % 2 == 1 ? 2 : randomWood;
    return choices;
}

// Other sections around the key, as an exported branch of the settings of other programs.
QByteArray foreignSections(int approximateBytes)
{
    QByteArray text;
    text.reserve(approximateBytes + 1024);
    for (int section = 0; text.size() < approximateBytes; ++section) {
        text += "[\\software\\Vendor" + QByteArray::number(section % 17) + "\\Application" + QByteArray::number(section)
                + "]\r\n";
        for (int value = 0; value < 40; ++value)
            text += "\"Option" + QByteArray::number(value) + "\"=\"C:\\\\Program Files\\\\Application"
                    + QByteArray::number(section) + "\\\\data\\\\file" + QByteArray::number(value) + ".dat\"\r\n";
        text += "\"Count\"=dword:" + QByteArray::number(section, 16).rightJustified(8, '0') + "\r\n\r\n";
    }
    return text;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What start-up reads: the main window's values, the windows' places and the page margins, all
// through one open store.
void loadAtStart(const QString &path)
{
    SettingsStore store(path);
    store.open(false);
    StoredChoices choices = designedChoices();
    QStringList problems = LoadSettings(store, choices);
    LoadWindowPlaces(store, places, &problems);
    for (const QLatin1String name : {Setting::SpE1, Setting::SpE2, Setting::SpE3, Setting::SpE4})
        readWindowValue(store, name, &problems);
    store.close();
}

void readReference(const QString &path)
{
    if (readFile(path).isEmpty())
        std::abort();
}

void save(const QString &path, int serial)
{
    SettingsStore store(path);
    if (!SaveSettings(store, someChoices(serial), places).isEmpty())
        std::abort();
}

void saveReference(const QString &path)
{
    const QByteArray bytes = readFile(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        std::abort();
}

// Every value read, set and written on its own, as each save did before. Each value differs from
// the one stored, so that each is written, as each was then.
void savePerValue(const QString &path, int serial)
{
    const StoredChoices choices = someChoices(serial);
    const auto one = [&path](const std::function<void(SettingsStore &)> &write) {
        SettingsStore store(path);
        store.open(true);
        write(store);
        store.close();
    };
    one([&](SettingsStore &s) { s.writeString(Setting::FontM1, FontToText(choices.editorFont)); });
    one([&](SettingsStore &s) { s.writeString(Setting::ColorM1, ColorToText(serial % 2 ? clNavy : clBlack)); });
    for (const SettingDefinition &definition : settingDefinitions())
        if (definition.writtenBySave && definition.type != ValueType::String)
            one([&](SettingsStore &s) { s.writeInteger(definition.name, serial % 1000); });
}

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void measure(const char *title, const QString &path, int runs)
{
    static int serial = 0;
    std::vector<double> load, loadRef, saved, saveRef, perValue;
    for (int run = 0; run < runs; ++run) {
        loadRef.push_back(milliseconds([&] { readReference(path); }));
        load.push_back(milliseconds([&] { loadAtStart(path); }));
        saveRef.push_back(milliseconds([&] { saveReference(path); }));
        saved.push_back(milliseconds([&] { save(path, ++serial); }));
        if (run < 3) // slow, and only for comparison
            perValue.push_back(milliseconds([&] { savePerValue(path, ++serial); }));
    }
    const double l = median(load), lr = median(loadRef), s = median(saved), sr = median(saveRef);
    std::printf("%s (%lld bytes), medians of %d runs:\n", title, qint64(QFileInfo(path).size()), runs);
    std::printf("  load at start:        %8.2f ms   reference (QFile read)             %8.2f ms   ratio %6.2f\n", l, lr, l / lr);
    std::printf("  save:                 %8.2f ms   reference (QFile read + QSaveFile) %8.2f ms   ratio %6.2f\n", s, sr, s / sr);
    std::printf("  one write per value:  %8.2f ms   (%d runs; ratio to the reference  %6.2f)\n", median(perValue),
                int(perValue.size()), median(perValue) / sr);
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const QString base = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
    QTemporaryDir dir(QDir(base).filePath(QStringLiteral("bench_settings-XXXXXX")));
    if (!dir.isValid()) {
        std::fputs("cannot make a folder for the files\n", stderr);
        return 1;
    }

    const QString designed = dir.filePath(QStringLiteral("designed.reg"));
    save(designed, 0);
    {
        SettingsStore store(designed);
        store.open(true);
        store.writeString(Setting::Dir, QStringLiteral("/opt/hexora"));
        for (const QLatin1String name : {Setting::SpE1, Setting::SpE2, Setting::SpE3, Setting::SpE4})
            store.writeInteger(name, 20);
        store.close();
    }

    // The key amid the other sections, so that both the lines before and after it are carried.
    const QString large = dir.filePath(QStringLiteral("large.reg"));
    const QByteArray key = readFile(designed);
    const QByteArray others = foreignSections(2300 * 1000);
    const qsizetype middle = others.indexOf("[\\software", others.size() / 2);
    if (!writeFile(large, "REGEDIT4\r\n\r\n" + others.left(middle) + key.mid(key.indexOf('[')) + "\r\n"
                              + others.mid(middle)))
        return 1;

    measure("the values the program writes", designed, runs);
    measure("the same amid 2.3 MB of other sections", large, runs);
    return 0;
}
