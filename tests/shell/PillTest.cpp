#include "PillTest.h"

#include "core/UserDefaults.h"

using namespace Qt::StringLiterals;

PillTest::PillTest()
{
    // The switches start absent, whatever an earlier test left.
    UserDefaults::geteilt()->entfernen(DefaultsKey::extraMacher);
    UserDefaults::geteilt()->entfernen(DefaultsKey::zettelInLeiste);
}

QQuickItem* PillTest::zeigePill(bool senkrecht, QObject* schreiber)
{
    QVariantMap eigenschaften{
        {u"session"_s, QVariant::fromValue(sitzung.get())},
        {u"senkrecht"_s, senkrecht},
        {u"anzeige"_s, QVariant::fromValue(&anzeige)},
    };
    if (schreiber)
        eigenschaften.insert(u"schreiber"_s, QVariant::fromValue(schreiber));
    return buehne.zeige(u"PillView"_s, eigenschaften);
}

void PillTest::freihaendig()
{
    const qsizetype pops = klaenge().count(Klang::Pop);
    sitzung->handsFreeTogglePressed(SessionMode::dictate);
    ASSERT_TRUE(warteBis([&] { return klaenge().count(Klang::Pop) > pops; })) << "the microphone did not start";
}

void PillTest::verarbeitet()
{
    peer().antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteBis([this] { return peer().zurueckgehaltene().size() == 1; }));
}

bool PillTest::sichtbar(const QString& name) const
{
    const QQuickItem* item = buehne.teil(name);
    return item && item->isVisible();
}
