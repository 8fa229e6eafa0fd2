#include "app/QtUebersetzung.h"

#include "core/Gebiet.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool qtUebersetzungLaden()
{
    if (!QCoreApplication::instance())
        return false;
    // Owned by the application, which it translates for as long as it runs.
    auto* uebersetzung = new QTranslator(QCoreApplication::instance());
    if (!uebersetzung->load(gebiet::deutsch(), u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(uebersetzung)) {
        delete uebersetzung;
        return false;
    }
    return true;
}
