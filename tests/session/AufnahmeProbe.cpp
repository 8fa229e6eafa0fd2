// Tries one start of the recorder on the sound server the environment names and prints the
// outcome: "gestartet", or the error's domain, code and text. Used to see the recorder without a
// sound server, which a test cannot take away from its own process.
#include "platform/linux/PulseAufnahmegeraet.h"
#include "session/AudioRecorder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    Aufnahmegeraet::setzeFabrik([] { return std::make_unique<PulseAufnahmegeraet>(); });
    QTextStream aus(stdout);
    AudioRecorder recorder;
    try {
        recorder.starteEinmal();
        aus << "gestartet\n";
        if (const auto take = recorder.stop())
            QFile::remove(*take);
    } catch (const DomainFehler& f) {
        aus << f.domain() << ' ' << f.code() << ' ' << f.beschreibung() << '\n';
    }
    return 0;
}
