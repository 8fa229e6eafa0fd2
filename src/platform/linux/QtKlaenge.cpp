#include "platform/linux/QtKlaenge.h"

#include "platform/linux/PulseAusgabe.h"

#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QUrl quelle(Klang klang)
{
    switch (klang) {
    case Klang::Pop:
        return QUrl(u"qrc:/velmora/klaenge/pop.wav"_s);
    case Klang::Tink:
        return QUrl(u"qrc:/velmora/klaenge/tink.wav"_s);
    case Klang::Basso:
        return QUrl(u"qrc:/velmora/klaenge/basso.wav"_s);
    }
    return {};
}

std::unique_ptr<QSoundEffect> macheEffekt(Klang klang, const QAudioDevice& ausgabe)
{
    auto effekt = std::make_unique<QSoundEffect>(ausgabe);
    effekt->setSource(quelle(klang));
    return effekt;
}

} // namespace

QtKlaenge::QtKlaenge()
    : m_ausgabe(std::make_unique<PulseAusgabe>())
{
    const QAudioDevice ausgabe = standardAusgabe();
    for (const Klang klang : {Klang::Pop, Klang::Tink, Klang::Basso})
        m_effekte[std::size_t(klang)] = macheEffekt(klang, ausgabe);
}

QtKlaenge::~QtKlaenge() = default;

void QtKlaenge::spiele(Klang klang, double lautstaerke)
{
    const auto index = std::size_t(klang);
    if (index >= m_effekte.size())
        return;
    auto& effekt = m_effekte[index];
    // An effect plays on the output it was made for. When the default has changed since (headphones
    // plugged in or pulled out), the effect is made anew; Qt still holds its sample, nothing is read again.
    const QAudioDevice ausgabe = standardAusgabe();
    if (!ausgabe.isNull() && effekt->audioDevice() != ausgabe)
        effekt = macheEffekt(klang, ausgabe);
    effekt->setVolume(std::isnan(lautstaerke) ? 0.0f : float(std::clamp(lautstaerke, 0.0, 1.0)));
    // play() alone restarts a playing effect in Qt 6.4, but stops it in later versions.
    if (effekt->isPlaying())
        effekt->stop();
    effekt->play();
}

QAudioDevice QtKlaenge::standardAusgabe()
{
    // Qt 6.4 reads the default output once and never again, so the sound server is asked.
    if (const auto name = m_ausgabe->standardAusgabe()) {
        const QByteArray id = name->toUtf8();
        for (const QAudioDevice& geraet : QMediaDevices::audioOutputs()) {
            if (geraet.id() == id)
                return geraet;
        }
    }
    return QMediaDevices::defaultAudioOutput();
}
