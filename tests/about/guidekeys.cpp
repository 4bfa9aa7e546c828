/*
 * Reads a page as XML with QXmlStreamReader and collects the whitespace-simplified text of each
 * kbd element inside every table whose id equals tableId. Tables nested inside it are counted in
 * depth, so their end tags do not end the search early. A parse error or a missing table gives an
 * empty list and the reason in error.
 */
#include "tests/about/guidekeys.h"

#include <QXmlStreamReader>

QStringList keysInGuideTable(const QByteArray &page, QStringView tableId, QString *error)
{
    QXmlStreamReader xml(page);
    QStringList keys;
    bool found = false;
    int depth = 0;  // tables open inside the wanted one, itself included; 0 = outside it
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const bool table = xml.name() == u"table";
            if (depth > 0) {
                // A nested table only deepens the count; its kbd elements still belong to the
                // list.
                if (table)
                    ++depth;
                else if (xml.name() == u"kbd")
                    keys << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            } else if (table && xml.attributes().value(QLatin1String("id")) == tableId) {
                // Another table with the same id later in the page starts collecting again,
                // appending to the same list.
                found = true;
                depth = 1;
            }
        } else if (xml.isEndElement() && depth > 0 && xml.name() == u"table") {
            // Only a table's end tag leaves a level; depth 0 means outside every wanted table.
            --depth;
        }
    }

    QString why;
    // A parse error takes precedence over a missing table and names the line where reading
    // stopped.
    if (xml.hasError())
        why = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    else if (!found)
        why = QStringLiteral("no table with id \"%1\"").arg(tableId);
    if (error)
        *error = why;
    // Keys collected before an error are dropped; on success error, when given, is set to an empty
    // string.
    return why.isEmpty() ? keys : QStringList();
}
