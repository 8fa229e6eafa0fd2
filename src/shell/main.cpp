#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "platform/linux/QtAufnahmegeraet.h"
#include "platform/linux/SecretServiceSchluesselbund.h"
#include "service/Dienstumgebung.h"

#include <QApplication>
#include <QMediaDevices>
#include <QNetworkProxyFactory>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Velmora"_s);
    QApplication::setOrganizationName(u"Velmora"_s);
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // The program lives in the tray: closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // The service client: the desktop's proxy settings, this installation's addresses, the tokens
    // in the Secret Service.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    Dienstumgebung dienst;
    dienst.installation = Installation::laden();
    dienst.schluesselbund = std::make_shared<SecretServiceSchluesselbund>();
    Dienstumgebung::setzen(dienst);

    // The microphone through Qt Multimedia. Its device list is made here on the main thread, before
    // the audio thread of a take first asks for it.
    Aufnahmegeraet::setzeFabrik([] { return std::make_unique<QtAufnahmegeraet>(); });
    [[maybe_unused]] const QMediaDevices geraete;

    // Read once at launch; written again only when the settings are next changed.
    [[maybe_unused]] const AppConfig config = ConfigStore::load();
    DataStore store;

    return QApplication::exec();
}
