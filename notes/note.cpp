#include "notes/note.h"

#include "documents/documenttext.h"

#include <QDir>
#include <QStringDecoder>

namespace {

constexpr char CodePage[] = "windows-1250";

} // namespace

QString NoteKey(const Figure &figure)
{
    QString key;
    for (int position = 1; position <= 6; ++position)
        key += isYang(figure.at(position)) ? u'7' : u'8';
    return key;
}

QString notesFilePath(const QString &installDir)
{
    return QDir(installDir).filePath(QStringLiteral("Poznamky.str"));
}

QString noteTextFromBytes(QByteArrayView bytes)
{
    QStringDecoder decoder(CodePage);
    QString text = decoder.decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QByteArray noteBytesFromText(const QString &text)
{
    // The document encoding ends every line with CR LF, the last one too; a note ends where the
    // user stopped typing, so that last line end goes again.
    QByteArray bytes = encodeDocumentText(text.split(u'\n'));
    bytes.chop(2);
    return bytes;
}
