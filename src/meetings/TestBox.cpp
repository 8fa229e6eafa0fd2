#include "meetings/TestBox.h"

#include "core/Gebiet.h"
#include "meetings/Diagnose.h"

#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace mitschreiber {

TestBox::TestBox(std::shared_ptr<Zeitgeber> zeit)
    : m_zeit(std::move(zeit))
{}

void TestBox::melde(const QString& stand, Zeitgeber::Dauer seit)
{
    const double e = std::chrono::duration<double>(m_zeit->jetzt() - seit).count();
    const QMutexLocker lock(&m_schloss);
    if (!m_erste && !stand.isEmpty())
        m_erste = e;
    m_letzte = e;
    ++m_anzahl;
}

QString TestBox::bericht() const
{
    const QMutexLocker lock(&m_schloss);
    return u"Erstes Teilergebnis nach: "_s + (m_erste ? zehntel(*m_erste) + u" s"_s : u"nie"_s) + u" · insgesamt "_s
           + gebiet::anzahl(m_anzahl, u"Zwischenstand"_s, u"Zwischenstände"_s) + u", letzter nach "_s
           + zehntel(m_letzte) + u" s"_s;
}

} // namespace mitschreiber
