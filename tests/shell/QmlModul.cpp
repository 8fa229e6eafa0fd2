// The shell's, the hub's, the hub pages' and the notes' QML modules, compiled into the test program.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_HubPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_InsightsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_NotesPlugin)
