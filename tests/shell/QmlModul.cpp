// The shell's, the hub's and the hub pages' QML modules, compiled into the test program.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_HubPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_InsightsPlugin)
