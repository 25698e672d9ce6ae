/*
 * Makes the program's locale Qt's default and installs Qt's own translation for it, if one can be
 * loaded.
 */
#include "GermanTexts.h"

#include "ProgramLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace torvanel {

void installGermanTexts(QCoreApplication& app)
{
    const QLocale german = programLocale();
    QLocale::setDefault(german);
    auto* translator = new QTranslator(&app);
    // A translator that loaded nothing is deleted at once instead of staying with the application.
    if (translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace torvanel
