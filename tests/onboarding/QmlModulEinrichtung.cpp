// The setup wizard's QML module, compiled into the test program beside the shell's and the hub's.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_OnboardingPlugin)
