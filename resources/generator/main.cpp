// make_resources OUTDIR         writes every picture (at both densities), cursor and sound of the
//                               program into OUTDIR, the user guide's pictures into OUTDIR/help
//                               and the program's desktop icons into OUTDIR/icons
// make_resources --sheet FILE   draws all pictures side by side on one sheet, for review

#include "appicons.h"
#include "catalogue.h"
#include "contactsheet.h"
#include "fonts.h"
#include "wavefile.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool writePicture(const QString &path, const QImage &image, PictureFormat format, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG at a quality where the grain of the woods shows no blocks or ringing.
    const bool saved = format == PictureFormat::Png ? image.save(&buffer, "PNG") : image.save(&buffer, "JPEG", 92);
    if (image.isNull() || !saved) {
        *error = QStringLiteral("Cannot encode the picture %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return writeFile(path, bytes, error);
}

bool writeAll(const QString &outDir, QString *error)
{
    if (!QDir().mkpath(outDir)) {
        *error = QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(outDir));
        return false;
    }
    const QDir dir(outDir);
    for (const PictureResource &picture : pictureResources()) {
        for (int scale : kPictureScales) {
            const QString file = dir.filePath(pictureFileName(picture.name, scale, picture.format));
            if (!writePicture(file, picture.make(scale), picture.format, error))
                return false;
        }
    }
    for (const SoundResource &sound : soundResources()) {
        if (!writeFile(dir.filePath(sound.name + QStringLiteral(".wav")), encodeWave(sound.make()), error))
            return false;
    }
    const QString guideDir = dir.filePath(QLatin1String(kGuideFolder));
    if (!QDir().mkpath(guideDir)) {
        *error = QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(guideDir));
        return false;
    }
    for (const PictureResource &picture : guidePictureResources()) {
        // The guide's pages show its pictures at their own size only.
        if (!writePicture(QDir(guideDir).filePath(picture.name + QStringLiteral(".png")), picture.make(1),
                          PictureFormat::Png, error))
            return false;
    }
    const QDir iconDir(dir.filePath(QLatin1String(kAppIconFolder)));
    if (!QDir().mkpath(iconDir.path())) {
        *error = QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(iconDir.path()));
        return false;
    }
    for (int size : kAppIconSizes) {
        if (!writePicture(iconDir.filePath(QStringLiteral("hexora-%1.png").arg(size)), makeAppIcon(size),
                          PictureFormat::Png, error))
            return false;
    }
    return writeFile(iconDir.filePath(QStringLiteral("hexora.svg")), makeAppIconSvg(), error);
}

bool writeSheet(const QString &path, QString *error)
{
    std::vector<NamedPicture> pictures;
    for (const PictureResource &picture : pictureResources())
        pictures.push_back({picture.name, picture.make(1), picture.make(2)});
    return writePicture(path, makeContactSheet(pictures), PictureFormat::Png, error);
}

} // namespace

int main(int argc, char *argv[])
{
    // Text is drawn into the pictures, which needs a GUI application (any platform plugin,
    // "offscreen" included).
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments().mid(1);

    QString error;
    bool ok = false;
    if (!fontsArePresent(&error))
        ok = false;
    else if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-')))
        ok = writeAll(args[0], &error);
    else if (args.size() == 2 && args[0] == QLatin1String("--sheet"))
        ok = writeSheet(args[1], &error);
    else
        error = QStringLiteral("Usage: make_resources OUTDIR\n       make_resources --sheet FILE.png");

    if (!ok)
        err << error << Qt::endl;
    return ok ? 0 : 1;
}
