#include "shell/Umformschau.h"

#include "core/Gebiet.h"
#include "core/UserDefaults.h"
#include "shell/Ansichten.h"
#include "shell/Schwebekarte.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QStringList woerter(const QString& text)
{
    // Only the plain space separates: tabs and line breaks stay inside the words.
    return text.split(u' ', Qt::SkipEmptyParts);
}

Schwebekarte& vorschaukarte()
{
    // Never destroyed: a card still showing at exit goes with the program.
    static auto* const karte = new Schwebekarte(8s);
    return *karte;
}

} // namespace

QList<Umformschau::Paar> Umformschau::unterschiede(const QString& roh, const QString& fertig)
{
    const QStringList a = woerter(roh);
    const QStringList b = woerter(fertig);
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (n == 0 || m == 0 || n > hoechstensWoerter || m > hoechstensWoerter)
        return {};

    // Words written with composed or decomposed accents are the same word.
    QStringList na;
    QStringList nb;
    for (const QString& wort : a)
        na.append(wort.normalized(QString::NormalizationForm_C));
    for (const QString& wort : b)
        nb.append(wort.normalized(QString::NormalizationForm_C));
    const auto gleich = [&](qsizetype i, qsizetype j) { return na[i] == nb[j]; };

    // l(i, j): the length of the longest common subsequence of a from i and b from j.
    std::vector<int> tabelle(size_t((n + 1) * (m + 1)), 0);
    const auto l = [&](qsizetype i, qsizetype j) -> int& { return tabelle[size_t(i * (m + 1) + j)]; };
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            l(i, j) = gleich(i, j) ? l(i + 1, j + 1) + 1 : std::max(l(i + 1, j), l(i, j + 1));
    }

    QList<Paar> paare;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n) {
        while (i < n && j < m && gleich(i, j)) {
            ++i;
            ++j;
        }
        if (i == n)
            break;
        if (j == m) {
            // What is left of the recognised text was removed, word by word.
            for (; i < n; ++i)
                paare.append({a[i], {}});
            break;
        }
        QStringList entfernt;
        QStringList hinzu;
        while (!gleich(i, j)) {
            // On a tie the removal comes first.
            if (l(i + 1, j) >= l(i, j + 1)) {
                entfernt.append(a[i]);
                if (++i == n)
                    break;
            } else {
                hinzu.append(b[j]);
                if (++j == m)
                    break;
            }
        }
        if (!entfernt.isEmpty() || !hinzu.isEmpty())
            paare.append({entfernt.join(u' '), hinzu.join(u' ')});
    }
    for (; j < m; ++j)
        paare.append({{}, b[j]});

    // A pure insertion joins the change before it.
    QList<Paar> ergebnis;
    for (const Paar& paar : std::as_const(paare)) {
        if (paar.alt.isEmpty() && !paar.neu.isEmpty() && !ergebnis.isEmpty()) {
            QString& neu = ergebnis.last().neu;
            neu = neu.isEmpty() ? paar.neu : neu + u' ' + paar.neu;
        } else {
            ergebnis.append(paar);
        }
    }
    return ergebnis;
}

QString Umformschau::anzahlText(qsizetype anzahl)
{
    return gebiet::anzahl(anzahl, u"Änderung"_s, u"Änderungen"_s);
}

QString Umformschau::weitereText(qsizetype anzahl)
{
    return anzahl > hoechstensPaare ? u"+%1 weitere"_s.arg(anzahl - hoechstensPaare) : QString();
}

void Umformschau::zeigen(const QString& roh, const QString& fertig)
{
    if (!UserDefaults::geteilt()->schalter(DefaultsKey::umformerAn))
        return;
    const QList<Paar> paare = unterschiede(roh, fertig);
    if (paare.isEmpty())
        return;

    QVariantList gezeigt;
    for (const Paar& paar : paare.first(std::min(paare.size(), hoechstensPaare)))
        gezeigt.append(QVariantMap{{u"alt"_s, paar.alt}, {u"neu"_s, paar.neu}});
    vorschaukarte().schliesse();
    QQuickItem* ansicht = Ansichten::erzeuge(u"AenderungsKarte"_s, {{u"anzahl"_s, anzahlText(paare.size())},
                                                                    {u"paare"_s, gezeigt},
                                                                    {u"weitere"_s, weitereText(paare.size())},
                                                                    {u"roh"_s, roh}});
    if (!ansicht)
        return;
    Ansichten::beiSignal(ansicht, SIGNAL(fertigTat()), [] { schliessen(); });
    Ansichten::beiSignal(ansicht, SIGNAL(kopieren()), [roh] {
        // Replaces everything the clipboard held by the plain text.
        QGuiApplication::clipboard()->setText(roh, QClipboard::Clipboard);
    });
    vorschaukarte().zeige(ansicht);
}

void Umformschau::schliessen()
{
    vorschaukarte().schliesse();
}

FloatingPanel* Umformschau::panel()
{
    return vorschaukarte().panel();
}

void Umformschau::setzeZeitgeber(std::shared_ptr<Zeitgeber> zeitgeber)
{
    vorschaukarte().setzeZeitgeber(std::move(zeitgeber));
}
