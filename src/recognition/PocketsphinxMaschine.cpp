#include "recognition/PocketsphinxMaschine.h"

#include "core/Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <mutex>

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

using namespace Qt::StringLiterals;

namespace {

// Voice detection is checked after every block of 0.1 s, so the results do not depend on how the
// recorder cuts its buffers.
constexpr size_t blockgroesse = Erkennungsmaschine::rate / 10;

DomainFehler ladefehler()
{
    return DomainFehler(u"Pocketsphinx"_s, 1,
                        u"Das Sprachmodell für die Erkennung auf diesem Rechner konnte nicht geladen werden"_s);
}

void pruefe(int rueckgabe)
{
    if (rueckgabe < 0)
        throw DomainFehler(u"Pocketsphinx"_s, 2, u"Die Spracherkennung auf diesem Rechner ist fehlgeschlagen"_s);
}

// pocketsphinx writes pages of diagnostics to stderr. Its log file setting would swap one
// process-wide FILE while other decoders write to it, so logging is switched off once instead.
void protokollAus()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] { err_set_logfp(nullptr); });
}

} // namespace

std::optional<PocketsphinxMaschine::Modell> PocketsphinxMaschine::Modell::in(const QString& ordner)
{
    const QDir dir(ordner);
    Modell modell;
    for (const QFileInfo& unter : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFileInfo(unter.filePath() + u"/mdef"_s).isFile()) {
            modell.akustik = unter.filePath();
            break;
        }
    }
    if (const QStringList woerterbuecher = dir.entryList({u"*.dict"_s}, QDir::Files, QDir::Name);
        !woerterbuecher.isEmpty())
        modell.woerterbuch = dir.filePath(woerterbuecher.first());
    for (const QString& name : dir.entryList({u"*.lm.bin"_s}, QDir::Files, QDir::Name)) {
        if (!name.endsWith(u"-phone.lm.bin"_s)) {
            modell.sprachmodell = dir.filePath(name);
            break;
        }
    }
    if (modell.akustik.isEmpty() || modell.woerterbuch.isEmpty() || modell.sprachmodell.isEmpty())
        return std::nullopt;
    return modell;
}

PocketsphinxMaschine::PocketsphinxMaschine(const Modell& modell)
{
    protokollAus();
    const QByteArray akustik = QFile::encodeName(modell.akustik);
    const QByteArray woerterbuch = QFile::encodeName(modell.woerterbuch);
    const QByteArray sprachmodell = QFile::encodeName(modell.sprachmodell);
    // The argument list as an array (the library is loaded on first use; a list of variable
    // length cannot be handed on to it).
    std::array<QByteArray, 6> teile{"-hmm", akustik, "-lm", sprachmodell, "-dict", woerterbuch};
    std::array<char*, 6> argumente{};
    for (size_t i = 0; i < teile.size(); ++i)
        argumente[i] = teile[i].data();
    m_konfig = cmd_ln_parse_r(nullptr, ps_args(), int32(argumente.size()), argumente.data(), TRUE);
    if (!m_konfig)
        throw ladefehler();
    m_decoder = ps_init(m_konfig);
    if (!m_decoder) {
        cmd_ln_free_r(m_konfig);
        throw ladefehler();
    }
}

PocketsphinxMaschine::~PocketsphinxMaschine()
{
    ps_free(m_decoder);
    cmd_ln_free_r(m_konfig);
}

void PocketsphinxMaschine::beginne(bool vorlaeufige)
{
    if (m_laeuft)
        beende();
    pruefe(ps_start_utt(m_decoder));
    m_laeuft = true;
    m_vorlaeufige = vorlaeufige;
    m_inSprache = false;
    m_letzteVorlaeufige.clear();
    m_rest.clear();
}

QList<Erkennungsmaschine::Ergebnis> PocketsphinxMaschine::verarbeite(std::span<const qint16> samples)
{
    QList<Ergebnis> ergebnisse;
    if (!m_laeuft)
        return ergebnisse;
    m_rest.insert(m_rest.end(), samples.begin(), samples.end());
    size_t anfang = 0;
    for (; m_rest.size() - anfang >= blockgroesse; anfang += blockgroesse)
        block({m_rest.data() + anfang, blockgroesse}, ergebnisse);
    m_rest.erase(m_rest.begin(), m_rest.begin() + qsizetype(anfang));
    return ergebnisse;
}

QList<Erkennungsmaschine::Ergebnis> PocketsphinxMaschine::beende()
{
    QList<Ergebnis> ergebnisse;
    if (!m_laeuft)
        return ergebnisse;
    m_laeuft = false;
    if (!m_rest.empty())
        block(m_rest, ergebnisse);
    m_rest.clear();
    pruefe(ps_end_utt(m_decoder));
    endgueltig(ergebnisse);
    return ergebnisse;
}

void PocketsphinxMaschine::block(std::span<const qint16> samples, QList<Ergebnis>& ergebnisse)
{
    pruefe(ps_process_raw(m_decoder, samples.data(), samples.size(), FALSE, FALSE));
    const bool inSprache = ps_get_in_speech(m_decoder) != 0;
    if (m_inSprache && !inSprache) {
        // A stretch of speech has ended: its words are final, the next stretch starts afresh.
        pruefe(ps_end_utt(m_decoder));
        endgueltig(ergebnisse);
        pruefe(ps_start_utt(m_decoder));
    } else if (inSprache && m_vorlaeufige) {
        const QString text = hypothese();
        if (!text.isEmpty() && text != m_letzteVorlaeufige) {
            m_letzteVorlaeufige = text;
            ergebnisse.append({text, false});
        }
    }
    m_inSprache = inSprache;
}

void PocketsphinxMaschine::endgueltig(QList<Ergebnis>& ergebnisse)
{
    m_letzteVorlaeufige.clear();
    if (const QString text = hypothese(); !text.isEmpty())
        ergebnisse.append({text, true});
}

QString PocketsphinxMaschine::hypothese() const
{
    int32 punkte = 0;
    const char* text = ps_get_hyp(m_decoder, &punkte);
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

QString PocketsphinxMaschine::modellordner()
{
    const QString ordner = qEnvironmentVariable("VELMORA_SPRACHMODELLE");
    return ordner.isEmpty() ? QStringLiteral(VELMORA_POCKETSPHINX_MODELLE) : ordner;
}

std::optional<QString> PocketsphinxMaschine::Anbieter::modell(const QLocale& gebiet) const
{
    if (gebiet.language() == QLocale::C || gebiet.language() == QLocale::AnyLanguage)
        return std::nullopt;
    const QString sprache = QLocale::languageToCode(gebiet.language()).toLower();
    const QString region = QLocale::territoryToCode(gebiet.territory()).toLower();
    // The same language and region first, then the language alone, then the language of another
    // region: a British English user is better served by the American model than by none.
    std::optional<std::pair<int, QString>> bester;
    static const QRegularExpression trenner(u"[-_]"_s);
    const QDir ordner(modellordner());
    for (const QFileInfo& info : ordner.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QStringList teile = info.fileName().toLower().split(trenner);
        if (teile.first() != sprache)
            continue;
        const int rang = teile.size() == 1 ? 1 : teile.value(1) == region ? 0 : 2;
        if ((!bester || rang < bester->first) && Modell::in(info.filePath()))
            bester = {rang, info.filePath()};
    }
    if (!bester)
        return std::nullopt;
    return bester->second;
}

std::unique_ptr<Erkennungsmaschine> PocketsphinxMaschine::Anbieter::erzeuge(const QString& modell) const
{
    const auto dateien = Modell::in(modell);
    if (!dateien)
        throw ladefehler();
    return std::make_unique<PocketsphinxMaschine>(*dateien);
}

const Erkennungsmaschine::Anbieter& Erkennungsmaschine::Anbieter::system()
{
    static const PocketsphinxMaschine::Anbieter anbieter;
    return anbieter;
}
