#include "platform/Schwebefenster.h"

namespace {

/// The kind when the program chose none: the overlays are plain windows.
class OhneMarken : public Schwebefenster
{
public:
    void vorbereiten(quint64) override {}
    void obenHalten(quint64) override {}
    void hierher(quint64) override {}
};

std::shared_ptr<Schwebefenster>& gewaehlt()
{
    static std::shared_ptr<Schwebefenster> art = std::make_shared<OhneMarken>();
    return art;
}

} // namespace

Schwebefenster::~Schwebefenster() = default;

Schwebefenster& Schwebefenster::aktuell()
{
    return *gewaehlt();
}

void Schwebefenster::setzen(std::shared_ptr<Schwebefenster> art)
{
    gewaehlt() = art ? std::move(art) : std::make_shared<OhneMarken>();
}
