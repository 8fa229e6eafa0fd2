// The instant clean-up with a full personal dictionary: 500 entries and 100 snippets.
// A 300-word dictation should be done in well under 2 ms; long transcripts should cost the same per word
// at any length (time linear in the text, not in text × entries).
// Baseline: one guarded case-insensitive regex per entry over the whole text, entry after entry, what
// the clean-up would cost without its one walk for all entries of a kind.
#include "core/NotizStore.h"
#include "meetings/Mitschriftschreiber.h"
#include "recognition/SofortPolitur.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <random>

using namespace Qt::StringLiterals;

namespace {

const QStringList alltag{
    u"ich"_s,      u"du"_s,           u"wir"_s,        u"sie"_s,        u"das"_s,        u"die"_s,         u"der"_s,
    u"und"_s,      u"oder"_s,         u"aber"_s,       u"nicht"_s,      u"noch"_s,       u"schon"_s,       u"dann"_s,
    u"heute"_s,    u"morgen"_s,       u"gestern"_s,    u"bitte"_s,      u"danke"_s,      u"gerne"_s,       u"wollte"_s,
    u"sagen"_s,    u"dass"_s,         u"Treffen"_s,    u"auf"_s,        u"Donnerstag"_s, u"verschieben"_s, u"Angebot"_s,
    u"Rechnung"_s, u"schicken"_s,     u"Kunde"_s,      u"Projekt"_s,    u"fertig"_s,     u"später"_s,      u"können"_s,
    u"müssen"_s,   u"würde"_s,        u"gerade"_s,     u"Büro"_s,       u"Straße"_s,     u"über"_s,        u"für"_s,
    u"mit"_s,      u"ohne"_s,         u"wegen"_s,      u"Frage"_s,      u"Antwort"_s,    u"kurz"_s,        u"Termin"_s,
    u"Kollegen"_s, u"Präsentation"_s, u"Folien"_s,     u"Zahlen"_s,     u"Quartal"_s,    u"Budget"_s,      u"ähm"_s,
    u"äh"_s,       u"also"_s,         u"eigentlich"_s, u"vielleicht"_s, u"genau"_s,      u"richtig"_s,
};

const QStringList silben{u"ka"_s, u"lo"_s,  u"mi"_s, u"ra"_s,  u"ve"_s, u"tor"_s, u"bin"_s, u"dex"_s, u"ü"_s,
                         u"na"_s, u"sul"_s, u"fe"_s, u"gro"_s, u"pa"_s, u"ri"_s,  u"zon"_s, u"ä"_s,   u"qua"_s};

struct Woerterbuch {
    QList<DictEntry> eintraege;
    QList<Snippet> snippets;
    QStringList gesprochen; ///< what the dictation says for some of them
};

QString kunstwort(std::mt19937& zufall, int silbenAnzahl)
{
    QString wort;
    for (int i = 0; i < silbenAnzahl; ++i)
        wort += silben[int(zufall() % unsigned(silben.size()))];
    return wort;
}

// 300 bare terms ("Velmora", "KaloTrin"), 200 heard-as pairs, 100 snippets; the dictation uses a few.
Woerterbuch vollesWoerterbuch()
{
    std::mt19937 zufall(7);
    Woerterbuch w;
    for (int i = 0; i < 300; ++i) {
        const QString wort = kunstwort(zufall, 3) + QString::number(i);
        DictEntry e;
        e.correct = i % 3 == 0 ? wort.left(1).toUpper() + wort.mid(1, 2) + wort.mid(3, 1).toUpper() + wort.mid(4)
                               : wort.left(1).toUpper() + wort.mid(1);
        e.isTypo = false;
        w.eintraege.append(e);
        if (i % 30 == 0)
            w.gesprochen.append(wort.toLower());
    }
    for (int i = 0; i < 200; ++i) {
        const QString vorne = kunstwort(zufall, 2);
        const QString hinten = kunstwort(zufall, 2) + QString::number(i);
        DictEntry e;
        e.wrong = vorne + u" "_s + hinten;
        e.correct = vorne.left(1).toUpper() + vorne.mid(1) + hinten.left(1).toUpper() + hinten.mid(1);
        w.eintraege.append(e);
        if (i % 25 == 0)
            w.gesprochen.append(e.wrong);
    }
    for (int i = 0; i < 100; ++i) {
        Snippet s;
        s.trigger = i % 2 == 0 ? u"kürzel "_s + kunstwort(zufall, 2) + QString::number(i) : kunstwort(zufall, 2);
        s.content = u"Mit freundlichen Grüßen, "_s + kunstwort(zufall, 4) + u"\nTelefon 0301234"_s + QString::number(i);
        w.snippets.append(s);
        if (i % 20 == 0)
            w.gesprochen.append(s.trigger);
    }
    return w;
}

// Lower-case recognised speech with sentence ends and commas; now and then a dictionary word or trigger.
QString diktat(int woerter, const QStringList& gesprochen)
{
    std::mt19937 zufall(11);
    QString text;
    for (int i = 0, imSatz = 0; i < woerter; ++i, ++imSatz) {
        const bool besonders = zufall() % 25 == 0;
        text += besonders ? gesprochen[int(zufall() % unsigned(gesprochen.size()))]
                          : alltag[int(zufall() % unsigned(alltag.size()))].toLower();
        if (imSatz > 6 && zufall() % 5 == 0) {
            text += zufall() % 4 == 0 ? u"? "_s : u". "_s;
            imSatz = 0;
        } else {
            text += zufall() % 9 == 0 ? u" , "_s : u" "_s;
        }
    }
    return text;
}

const Woerterbuch& woerterbuch()
{
    static const Woerterbuch w = vollesWoerterbuch();
    return w;
}

void proWort(benchmark::State& state, int woerter)
{
    state.counters["pro_Wort"] =
        benchmark::Counter(woerter, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Diktat300Woerter(benchmark::State& state)
{
    const QString text = diktat(300, woerterbuch().gesprochen);
    for (auto _ : state)
        benchmark::DoNotOptimize(SofortPolitur::anwenden(text, woerterbuch().eintraege, woerterbuch().snippets, true));
}
BENCHMARK(BM_Diktat300Woerter)->Unit(benchmark::kMicrosecond);

void BM_Diktat300WoerterOhneWoerterbuch(benchmark::State& state)
{
    const QString text = diktat(300, woerterbuch().gesprochen);
    for (auto _ : state)
        benchmark::DoNotOptimize(SofortPolitur::anwenden(text, {}, {}, true));
}
BENCHMARK(BM_Diktat300WoerterOhneWoerterbuch)->Unit(benchmark::kMicrosecond);

void BM_Mitschrift(benchmark::State& state)
{
    const int woerter = int(state.range(0));
    const QString text = diktat(woerter, woerterbuch().gesprochen);
    for (auto _ : state)
        benchmark::DoNotOptimize(SofortPolitur::anwenden(text, woerterbuch().eintraege, woerterbuch().snippets, true));
    proWort(state, woerter);
    state.SetComplexityN(woerter);
}
BENCHMARK(BM_Mitschrift)->Arg(2'500)->Arg(5'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A dictation in which (nearly) every entry of the dictionary occurs: entry after entry in their
// spoken form, with a common word between them, until `woerter` words.
QString jederEintrag(int woerter)
{
    QStringList gesprochen;
    for (const DictEntry& e : woerterbuch().eintraege)
        gesprochen.append(e.isTypo ? e.wrong : e.correct.toLower());
    QString text;
    for (int i = 0, n = 0; n < woerter; ++i, n += 2) {
        text += gesprochen[i % gesprochen.size()] + u" "_s + alltag[i % alltag.size()].toLower();
        text += i % 7 == 6 ? u". "_s : u" "_s;
    }
    return text;
}

// Goal: 300 words in which nearly all of the 500 entries occur within 2 ms, 3,000 within 10 ms.
void BM_JederEintragKommtVor(benchmark::State& state)
{
    const QString text = jederEintrag(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SofortPolitur::anwenden(text, woerterbuch().eintraege, woerterbuch().snippets, true));
    proWort(state, int(state.range(0)));
}
BENCHMARK(BM_JederEintragKommtVor)->Arg(300)->Arg(3'000)->Unit(benchmark::kMillisecond);

QString ersetzeProEintrag(QString text, const QString& literal, const QString& ersatz)
{
    const QRegularExpression muster(u"(?<![\\p{L}\\p{N}])"_s + QRegularExpression::escape(literal)
                                        + u"(?![\\p{L}\\p{N}])"_s,
                                    QRegularExpression::CaseInsensitiveOption);
    QString neu;
    qsizetype bisher = 0;
    for (const QRegularExpressionMatch& m : muster.globalMatch(text)) {
        neu += QStringView(text).sliced(bisher, m.capturedStart() - bisher);
        neu += ersatz;
        bisher = m.capturedEnd();
    }
    if (bisher == 0)
        return text;
    neu += QStringView(text).sliced(bisher);
    return neu;
}

void BM_Baseline_EinRegexProEintrag(benchmark::State& state)
{
    const int woerter = int(state.range(0));
    const QString text = state.range(1) ? jederEintrag(woerter) : diktat(woerter, woerterbuch().gesprochen);
    for (auto _ : state) {
        QString ergebnis = text;
        for (const Snippet& s : woerterbuch().snippets)
            ergebnis = ersetzeProEintrag(ergebnis, s.trigger, s.content);
        for (const DictEntry& e : woerterbuch().eintraege)
            ergebnis = ersetzeProEintrag(ergebnis, e.isTypo ? e.wrong : e.correct, e.correct);
        benchmark::DoNotOptimize(SofortPolitur::anwenden(ergebnis, {}, {}, true));
    }
    proWort(state, woerter);
}
// Second argument 1: the dictation in which every entry occurs.
BENCHMARK(BM_Baseline_EinRegexProEintrag)
    ->Args({300, 0})
    ->Args({2'500, 0})
    ->Args({300, 1})
    ->Args({3'000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

// A store of 100 meeting notes: the one being recorded first, 99 earlier meetings of 2,000 words.
struct Notizen {
    NotizStore store;
    QUuid meeting;

    Notizen()
    {
        QList<Notiz> notizen;
        for (int i = 0; i < 99; ++i) {
            Notiz frueher;
            frueher.titel = u"Meeting "_s + QString::number(i);
            frueher.mitschrift = diktat(2'000, woerterbuch().gesprochen);
            notizen.append(frueher);
        }
        const Notiz neu;
        meeting = neu.id;
        notizen.prepend(neu);
        store.setNotizen(notizen);
    }
};

// The note-taker's write of a two-hour meeting's transcript (about 18,000 words) at its stop: the
// clean-up with the 500 entries and the note changed in the store (the store writes its file on a
// thread of its own; while the meeting is recorded the clean-up runs on a worker too). Goal: under 50 ms.
void BM_MeetingNotizSchreiben(benchmark::State& state)
{
    Notizen notizen;
    const QString transkript = diktat(18'000, woerterbuch().gesprochen);
    for (auto _ : state)
        Mitschriftschreiber::eintragen(notizen.store, notizen.meeting, {},
                                       Mitschriftschreiber::bereinigt(transkript, woerterbuch().eintraege), std::nullopt);
}
BENCHMARK(BM_MeetingNotizSchreiben)->Unit(benchmark::kMillisecond);

// Baseline: the same store with the transcript already in it, saved as it is (on the store's thread,
// waited for).
void BM_Baseline_NotizenSichern(benchmark::State& state)
{
    Notizen notizen;
    Mitschriftschreiber::eintragen(
        notizen.store, notizen.meeting, {},
        Mitschriftschreiber::bereinigt(diktat(18'000, woerterbuch().gesprochen), woerterbuch().eintraege), std::nullopt);
    for (auto _ : state) {
        notizen.store.sichern();
        benchmark::DoNotOptimize(notizen.store.abschliessen());
    }
}
BENCHMARK(BM_Baseline_NotizenSichern)->Unit(benchmark::kMillisecond);
