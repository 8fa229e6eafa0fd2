#include "platform/Aufnahmegeraet.h"

#include <QMutex>

namespace {

/// The engine when the program chose none: it has no input.
class OhneEingabe : public Aufnahmegeraet
{
public:
    void waehleGeraet(const QByteArray&) override {}
    PcmPuffer eingabeformat() override
    {
        return PcmPuffer{.rate = 0, .kanaele = 0, .art = Probenart::Andere, .daten = {}};
    }
    void installiereAbgriff(int, const PcmPuffer&, Abgriff) override {}
    void entferneAbgriff() override {}
    void starte() override {}
    void stoppe() override {}
};

QMutex fabrikSchloss;
Aufnahmegeraet::Fabrik& fabrik()
{
    static Aufnahmegeraet::Fabrik f;
    return f;
}

} // namespace

Aufnahmegeraet::~Aufnahmegeraet() = default;

std::unique_ptr<Aufnahmegeraet> Aufnahmegeraet::neu()
{
    Fabrik f;
    {
        QMutexLocker lock(&fabrikSchloss);
        f = fabrik();
    }
    if (f)
        return f();
    return std::make_unique<OhneEingabe>();
}

void Aufnahmegeraet::setzeFabrik(Fabrik f)
{
    QMutexLocker lock(&fabrikSchloss);
    fabrik() = std::move(f);
}
