#include "core/NotizStore.h"

#include "core/MainThread.h"

NotizStore* NotizStore::geteilt()
{
    // Lives until the process ends: every change was written when it happened.
    static NotizStore* const instance = [] {
        auto* store = new NotizStore;
        moveToMainThread(store);
        return store;
    }();
    return instance;
}

NotizStore::NotizStore(QObject* parent)
    : QObject(parent)
{
    // Unlike the dictation lists, a missing notes file is not created at load.
    QList<Notiz> loaded = m_file.load<Notiz>();
    if (m_file.state() == ListFile::State::read)
        setNotizen(std::move(loaded));
}

bool NotizStore::setNotizen(QList<Notiz> notizen)
{
    m_notizen = std::move(notizen);
    Q_EMIT notizenChanged();
    return sichern();
}

Notiz NotizStore::neu(const QString& art)
{
    Notiz notiz;
    notiz.art = art;
    m_notizen.prepend(notiz);
    Q_EMIT notizenChanged();
    sichern();
    return notiz;
}

void NotizStore::aktualisieren(const Notiz& notiz)
{
    const auto it = std::find_if(m_notizen.begin(), m_notizen.end(),
                                 [&notiz](const Notiz& stored) { return stored.id == notiz.id; });
    if (it == m_notizen.end())
        return;
    *it = notiz;
    Q_EMIT notizenChanged();
    sichern();
}

void NotizStore::loeschen(const Notiz& notiz)
{
    m_notizen.removeIf([&notiz](const Notiz& stored) { return stored.id == notiz.id; });
    Q_EMIT notizenChanged();
    sichern();
}

bool NotizStore::sichern()
{
    const Schreibergebnis ergebnis = m_file.save(m_notizen);
    if (!ergebnis)
        Q_EMIT speichernFehlgeschlagen(ergebnis.satz());
    return ergebnis.ok();
}
