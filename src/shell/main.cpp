#include "core/ConfigStore.h"
#include "core/DataStore.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Velmora"_s);
    QApplication::setOrganizationName(u"Velmora"_s);
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // The program lives in the tray: closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Read once at launch; written again only when the settings are next changed.
    [[maybe_unused]] const AppConfig config = ConfigStore::load();
    DataStore store;

    return QApplication::exec();
}
