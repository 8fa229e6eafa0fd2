#include "platform/Kompositor.h"

namespace {

/// The kind when the program chose none: as if a compositing manager ran, so the overlays stay
/// untouched where the desktop cannot tell.
class ImmerKomponiert : public Kompositor
{
public:
    bool laeuft() const override { return true; }
};

/// What `aktuell` hands out: one lasting object that answers from the chosen kind and passes its
/// signal on.
class Vertreter : public Kompositor
{
public:
    Vertreter() { waehle(nullptr); }

    bool laeuft() const override { return m_art->laeuft(); }

    void waehle(std::shared_ptr<Kompositor> art)
    {
        const bool vorher = m_art ? m_art->laeuft() : true;
        if (m_art)
            disconnect(m_art.get(), nullptr, this, nullptr);
        m_art = art ? std::move(art) : std::make_shared<ImmerKomponiert>();
        connect(m_art.get(), &Kompositor::geaendert, this, &Kompositor::geaendert);
        if (m_art->laeuft() != vorher)
            Q_EMIT geaendert(m_art->laeuft());
    }

private:
    std::shared_ptr<Kompositor> m_art;
};

Vertreter& vertreter()
{
    static Vertreter v;
    return v;
}

} // namespace

Kompositor::~Kompositor() = default;

Kompositor& Kompositor::aktuell()
{
    return vertreter();
}

void Kompositor::setzen(std::shared_ptr<Kompositor> art)
{
    vertreter().waehle(std::move(art));
}
