#include "media/AlacSchreiber.h"

#include "media/FFmpegFehler.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

extern "C" {
#include <libavutil/error.h>
}

// The pieces are written here, without the codec libraries: a take would otherwise load libavcodec
// and libavformat with about a hundred libraries behind them for one encoder and one file format.
// Apple Lossless frames are simple enough: each sample predicted from the one before, the
// differences in the format's adaptive Rice code, and a frame stored plainly whenever that is
// shorter. The MPEG-4 file has one track with all frames in one chunk; its index follows the
// frames, so the file is written in one pass.

using namespace Qt::StringLiterals;
using ffmpegfehler::fehler;

namespace {

QString textAnlegen()
{
    return u"Audiostück konnte nicht angelegt werden"_s;
}
QString textSchreiben()
{
    return u"Audiostück konnte nicht geschrieben werden"_s;
}

// The format's parameters, as every encoder writes them into the file's description.
constexpr int rahmenLaenge = 4096;
constexpr int probenBits = 16;
constexpr quint32 historieFaktor = 40; // pb
constexpr quint32 historieStart = 10;  // mb
constexpr int riceGrenze = 14;         // kb
constexpr quint16 laengsterLauf = 255;

// The adaptive Rice code's constants.
constexpr int historieSchieben = 9;
constexpr quint32 historieEins = 1u << historieSchieben;
constexpr int praefixGrenze = 9;

// Prediction order 31 is the format's short form for "each sample from the one before".
constexpr int ordnungVorgaenger = 31;
constexpr int vorhersageSchieben = 9;
constexpr int faktorViertel = 4;

// Element tags of a frame.
constexpr quint32 einKanal = 0;
constexpr quint32 ende = 7;

/// Bits, most significant first, into a byte array.
class Bits
{
public:
    void schreibe(quint32 wert, int anzahl)
    {
        for (int i = anzahl - 1; i >= 0; --i) {
            if (m_frei == 0) {
                m_bytes.push_back(char(0));
                m_frei = 8;
            }
            --m_frei;
            if ((wert >> i) & 1u)
                m_bytes.back() = static_cast<char>(static_cast<quint8>(m_bytes.back()) | (1u << m_frei));
        }
    }
    /// Pads the last byte with zeros.
    void ausrichten() { m_frei = 0; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    int m_frei = 0; // unused bits in the last byte
};

int fuehrendeNullen(quint32 x)
{
    return std::countl_zero(x);
}

/// One value of the Rice code with parameter k (k ≥ 1): the quotient by 2^k − 1 in unary (at most
/// eight ones, then a zero), then the remainder; from nine ones on the value follows in `rohBits`.
void riceWert(Bits& bits, quint32 n, int k, int rohBits)
{
    const quint32 m = (1u << k) - 1;
    const quint32 quotient = n / m;
    if (quotient >= praefixGrenze) {
        bits.schreibe((1u << praefixGrenze) - 1, praefixGrenze);
        bits.schreibe(n, rohBits);
        return;
    }
    bits.schreibe(((1u << quotient) - 1) << 1, static_cast<int>(quotient) + 1);
    if (k == 1)
        return; // the remainder by 1 is always zero
    const quint32 rest = n - quotient * m;
    if (rest == 0)
        bits.schreibe(0, k - 1);
    else
        bits.schreibe(rest + 1, k);
}

/// The prediction residuals in the format's adaptive Rice code. The parameter follows a running
/// mean of the values; while the mean is low, runs of zeros are counted instead of coded one by one.
void kodiereReste(Bits& bits, const std::vector<qint32>& reste)
{
    quint32 historie = historieStart;
    quint32 nachLauf = 0;
    const size_t anzahl = reste.size();
    size_t i = 0;
    while (i < anzahl) {
        const int k = std::min(31 - fuehrendeNullen((historie >> historieSchieben) + 3), riceGrenze);
        const qint32 rest = reste[i++];
        // Zig-zag: 0, −1, 1, −2, ... After a run of zeros the next value is never zero: one less.
        const quint32 n = (static_cast<quint32>(std::abs(rest)) << 1) - (rest < 0 ? 1u : 0u) - nachLauf;
        riceWert(bits, n, k, probenBits);
        historie = historieFaktor * (n + nachLauf) + historie - ((historieFaktor * historie) >> historieSchieben);
        nachLauf = 0;
        if ((historie << 2) < historieEins && i < anzahl) {
            quint32 lauf = 0;
            while (i < anzahl && reste[i] == 0 && lauf < 0xffff) {
                ++lauf;
                ++i;
            }
            nachLauf = lauf < 0xffff ? 1 : 0;
            const int kLauf = std::min(fuehrendeNullen(historie) - 24 + static_cast<int>((historie + 16) >> 6), riceGrenze);
            riceWert(bits, lauf, kLauf, 16);
            historie = 0;
        }
    }
}

/// The frame's header: one channel, no samples shifted out, the count when it is not a full frame.
void rahmenKopf(Bits& bits, int anzahl, bool unkomprimiert)
{
    const bool teil = anzahl != rahmenLaenge;
    bits.schreibe(einKanal, 3);
    bits.schreibe(0, 4);  // element instance
    bits.schreibe(0, 12); // unused
    bits.schreibe(teil ? 1 : 0, 1);
    bits.schreibe(0, 2); // bytes shifted out
    bits.schreibe(unkomprimiert ? 1 : 0, 1);
    if (teil)
        bits.schreibe(static_cast<quint32>(anzahl), 32);
}

QByteArray kodiereRahmen(const qint16* proben, int anzahl)
{
    std::vector<qint32> reste(static_cast<size_t>(anzahl));
    reste[0] = proben[0];
    for (int i = 1; i < anzahl; ++i)
        reste[size_t(i)] = static_cast<qint16>(static_cast<quint16>(proben[i] - proben[i - 1])); // wraps like the decoder

    Bits gepackt;
    rahmenKopf(gepackt, anzahl, false);
    gepackt.schreibe(0, 8); // no channel mixing
    gepackt.schreibe(0, 8);
    gepackt.schreibe(0, 4); // prediction mode
    gepackt.schreibe(vorhersageSchieben, 4);
    gepackt.schreibe(faktorViertel, 3);
    gepackt.schreibe(ordnungVorgaenger, 5);
    for (int i = 0; i < ordnungVorgaenger; ++i)
        gepackt.schreibe(0, 16); // coefficients, unused by this order
    kodiereReste(gepackt, reste);
    gepackt.schreibe(ende, 3);
    gepackt.ausrichten();

    // Noise does not pack: the plain frame is then the shorter one.
    const qsizetype plainBits = 3 + 4 + 12 + 4 + (anzahl != rahmenLaenge ? 32 : 0) + qsizetype(anzahl) * probenBits + 3;
    if (gepackt.bytes().size() <= (plainBits + 7) / 8)
        return gepackt.bytes();
    Bits plain;
    rahmenKopf(plain, anzahl, true);
    for (int i = 0; i < anzahl; ++i)
        plain.schreibe(static_cast<quint16>(proben[i]), probenBits);
    plain.schreibe(ende, 3);
    plain.ausrichten();
    return plain.bytes();
}

/// A box of the MPEG-4 file: size, type, contents.
class Box
{
public:
    explicit Box(const char typ[5]) { m_daten.append(4, '\0').append(typ, 4); }
    Box& u8(quint8 wert) { return roh(&wert, 1); }
    Box& u16(quint16 wert) { return be(wert); }
    Box& u32(quint32 wert) { return be(wert); }
    Box& text(const char* zeichen, qsizetype laenge)
    {
        m_daten.append(zeichen, laenge);
        return *this;
    }
    Box& nullen(int anzahl)
    {
        m_daten.append(anzahl, '\0');
        return *this;
    }
    Box& kind(const Box& box)
    {
        m_daten.append(box.fertig());
        return *this;
    }
    QByteArray fertig() const
    {
        QByteArray ganz = m_daten;
        qToBigEndian(static_cast<quint32>(ganz.size()), ganz.data());
        return ganz;
    }

private:
    template <typename T>
    Box& be(T wert)
    {
        const T gross = qToBigEndian(wert);
        return roh(&gross, sizeof gross);
    }
    Box& roh(const void* daten, qsizetype laenge)
    {
        m_daten.append(static_cast<const char*>(daten), laenge);
        return *this;
    }
    QByteArray m_daten;
};

Box vollBox(const char typ[5])
{
    Box box(typ);
    box.u32(0); // version and flags
    return box;
}

void einheitsmatrix(Box& box)
{
    for (const quint32 wert : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
        box.u32(wert);
}

/// The format's description of the stream, as the decoder reads it.
Box alacBeschreibung(int rate, quint32 groessterRahmen, quint32 bitrate)
{
    Box box = vollBox("alac");
    box.u32(rahmenLaenge).u8(0).u8(probenBits).u8(historieFaktor).u8(historieStart).u8(riceGrenze).u8(1);
    box.u16(laengsterLauf).u32(groessterRahmen).u32(bitrate).u32(static_cast<quint32>(rate));
    return box;
}

/// Where the frames begin: after the file type and the media data box's header.
QByteArray dateiAnfang()
{
    Box typ("ftyp");
    typ.text("M4A ", 4).u32(0x200).text("M4A ", 4).text("mp42", 4).text("isom", 4);
    QByteArray anfang = typ.fertig();
    anfang.append(4, '\0').append("mdat", 4); // its size is known at the end
    return anfang;
}

QByteArray filmIndex(int rate, qint64 frames, const std::vector<quint32>& groessen, quint32 erstesByte)
{
    const auto dauer = [&](qint64 skala) { return static_cast<quint32>(frames * skala / rate); };
    quint64 summe = 0;
    quint32 groesster = 0;
    for (const quint32 g : groessen) {
        summe += g;
        groesster = std::max(groesster, g);
    }
    const auto bitrate = frames > 0 ? static_cast<quint32>(summe * 8 * quint64(rate) / quint64(frames)) : 0u;

    Box film = vollBox("mvhd");
    film.u32(0).u32(0).u32(1000).u32(dauer(1000)).u32(0x00010000).u16(0x0100).nullen(10);
    einheitsmatrix(film);
    film.nullen(24).u32(2);

    Box spurKopf("tkhd");
    spurKopf.u32(0x000003).u32(0).u32(0).u32(1).u32(0).u32(dauer(1000)).nullen(8).u16(0).u16(1).u16(0x0100).u16(0);
    einheitsmatrix(spurKopf);
    spurKopf.u32(0).u32(0);

    Box medienKopf = vollBox("mdhd");
    medienKopf.u32(0).u32(0).u32(static_cast<quint32>(rate)).u32(static_cast<quint32>(frames)).u16(0x55c4).u16(0); // "und"

    Box art = vollBox("hdlr");
    art.u32(0).text("soun", 4).nullen(12).text("SoundHandler", 13);

    Box eintrag("alac");
    eintrag.nullen(6).u16(1).nullen(8).u16(1).u16(probenBits).u16(0).u16(0);
    eintrag.u32(rate <= 0xffff ? static_cast<quint32>(rate) << 16 : 0u);
    eintrag.kind(alacBeschreibung(rate, groesster, bitrate));
    Box beschreibungen = vollBox("stsd");
    beschreibungen.u32(1).kind(eintrag);

    // Every frame but the last is full.
    Box zeiten = vollBox("stts");
    const auto anzahl = static_cast<quint32>(groessen.size());
    const auto letzter = static_cast<quint32>(frames - qint64(rahmenLaenge) * (anzahl > 0 ? anzahl - 1 : 0));
    if (anzahl == 0)
        zeiten.u32(0);
    else if (letzter == rahmenLaenge || anzahl == 1)
        zeiten.u32(1).u32(anzahl).u32(anzahl == 1 ? letzter : rahmenLaenge);
    else
        zeiten.u32(2).u32(anzahl - 1).u32(rahmenLaenge).u32(1).u32(letzter);

    Box stuecke = vollBox("stsc");
    Box lagen = vollBox("stco");
    if (anzahl == 0) {
        stuecke.u32(0);
        lagen.u32(0);
    } else {
        stuecke.u32(1).u32(1).u32(anzahl).u32(1);
        lagen.u32(1).u32(erstesByte);
    }
    // Frames of one size have that size once, not a table: readers take a lone frame of one sample
    // for plain samples and its size from here.
    Box laengen = vollBox("stsz");
    const bool gleich = anzahl > 0 && std::ranges::all_of(groessen, [&](quint32 g) { return g == groessen[0]; });
    laengen.u32(gleich ? groessen[0] : 0).u32(anzahl);
    if (!gleich) {
        for (const quint32 g : groessen)
            laengen.u32(g);
    }

    Box tabelle("stbl");
    tabelle.kind(beschreibungen).kind(zeiten).kind(stuecke).kind(laengen).kind(lagen);
    Box verweis("dref");
    verweis.u32(0).u32(1).kind(Box("url ").u32(1));
    Box info("minf");
    info.kind(Box("smhd").u32(0).u32(0)).kind(Box("dinf").kind(verweis)).kind(tabelle);
    Box medien("mdia");
    medien.kind(medienKopf).kind(art).kind(info);
    Box spur("trak");
    spur.kind(spurKopf).kind(medien);
    Box ganz("moov");
    ganz.kind(film).kind(spur);
    return ganz.fertig();
}

} // namespace

struct AlacSchreiber::Impl {
    QFile datei;
    int rate = 0;
    std::vector<qint16> rahmen; // samples waiting for a full frame
    std::vector<quint32> groessen;
    quint64 datenBytes = 0;
    qint64 frames = 0;
    bool geschlossen = false;

    void schreibeBytes(const QByteArray& bytes)
    {
        if (datei.write(bytes) != bytes.size())
            throw fehler(AVERROR(EIO), textSchreiben());
    }
    void rahmenAus()
    {
        const QByteArray rahmenBytes = kodiereRahmen(rahmen.data(), static_cast<int>(rahmen.size()));
        schreibeBytes(rahmenBytes);
        groessen.push_back(static_cast<quint32>(rahmenBytes.size()));
        datenBytes += quint64(rahmenBytes.size());
        rahmen.clear();
    }
    void schliessen()
    {
        if (geschlossen)
            return;
        geschlossen = true;
        if (!rahmen.empty())
            rahmenAus(); // the short last frame
        const QByteArray anfang = dateiAnfang();
        const quint64 mdatGroesse = 8 + datenBytes;
        if (mdatGroesse > 0xffffffffu)
            throw fehler(AVERROR(EFBIG), textSchreiben());
        schreibeBytes(filmIndex(rate, frames, groessen, static_cast<quint32>(anfang.size())));
        char groesse[4];
        qToBigEndian(static_cast<quint32>(mdatGroesse), groesse);
        if (!datei.seek(anfang.size() - 8) || datei.write(groesse, 4) != 4 || !datei.flush())
            throw fehler(AVERROR(EIO), textSchreiben());
        datei.close();
        if (datei.error() != QFileDevice::NoError)
            throw fehler(AVERROR(EIO), textSchreiben());
    }
};

AlacSchreiber::AlacSchreiber(const QString& pfad, const Packformat& format)
    : d(std::make_unique<Impl>())
{
    if (format.format != u"alac"_s || format.channels != 1 || format.bitDepthHint != 16 || format.sampleRate <= 0)
        throw fehler(AVERROR(EINVAL), u"Das Format des Audiostücks wird nicht unterstützt"_s);
    d->rate = format.sampleRate;
    d->rahmen.reserve(rahmenLaenge);
    d->datei.setFileName(pfad);
    // Readable by its owner only, from the first byte.
    const auto privat = QFile::ReadOwner | QFile::WriteOwner;
    if (!d->datei.open(QIODevice::WriteOnly | QIODevice::Truncate, privat))
        throw fehler(AVERROR(EACCES), textAnlegen());
    const QByteArray anfang = dateiAnfang();
    if (!d->datei.setPermissions(privat) || d->datei.write(anfang) != anfang.size()) {
        // A file without its header is of no use to anyone.
        d->datei.remove();
        throw fehler(AVERROR(EIO), textAnlegen());
    }
}

AlacSchreiber::~AlacSchreiber()
{
    if (d->geschlossen)
        return;
    try {
        d->schliessen();
    } catch (...) {
        // Nobody can be told here; the owner that cares calls schliessen().
    }
}

void AlacSchreiber::schreibe(std::span<const qint16> samples)
{
    if (d->geschlossen)
        throw fehler(AVERROR(EINVAL), textSchreiben());
    while (!samples.empty()) {
        const auto anzahl = std::min(samples.size(), size_t(rahmenLaenge) - d->rahmen.size());
        d->rahmen.insert(d->rahmen.end(), samples.begin(), samples.begin() + qsizetype(anzahl));
        d->frames += static_cast<qint64>(anzahl);
        samples = samples.subspan(anzahl);
        if (d->rahmen.size() == size_t(rahmenLaenge))
            d->rahmenAus();
    }
}

void AlacSchreiber::schliessen()
{
    d->schliessen();
}

qint64 AlacSchreiber::geschriebeneFrames() const
{
    return d->frames;
}
