/*
 * Turns off native dialogs first, then loads and installs Qt's Czech base translation. On failure
 * the translator is deleted and false is returned, and native dialogs stay off.
 */
#include "platform/czechdialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool useCzechQtDialogs(QCoreApplication &application)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
