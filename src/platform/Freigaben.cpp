#include "platform/Freigaben.h"

namespace {

/// Until the start sets the desktop's layer: everything allowed, nothing to switch on.
class OffeneFreigaben : public Freigaben
{
public:
    Mikrofon mikrofon() override { return Mikrofon::erlaubt; }
    QString mikrofonName() override { return {}; }
    std::optional<QString> hilfenFehlen() override { return std::nullopt; }
    void hilfenEinschalten() override {}
};

std::shared_ptr<Freigaben>& freigabenPlatz()
{
    static std::shared_ptr<Freigaben> platz = std::make_shared<OffeneFreigaben>();
    return platz;
}

} // namespace

Freigaben::~Freigaben() = default;

Freigaben& Freigaben::aktuell()
{
    return *freigabenPlatz();
}

void Freigaben::setAktuell(std::shared_ptr<Freigaben> freigaben)
{
    freigabenPlatz() = freigaben ? std::move(freigaben) : std::make_shared<OffeneFreigaben>();
}
