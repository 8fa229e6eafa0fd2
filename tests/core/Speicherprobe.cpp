// A process of its own that saves through the program's real stores, for the tests that make its
// writes fail (a file-size limit fails them as a full disk does) or kill it in the middle of a save.
// It works in the data and config folders its environment names (the test's TempHome).
//
// Usage: velmora-speicherprobe <grenze> <befehl> [argument]
//   <grenze>                 bytes a file may grow to once the stores are open; 0: no limit
//   datei <pfad> <bytes>     files::writeAtomically with that many bytes
//   woerterbuch <eintraege>  DataStore::setDictionary with that many entries
//   notizen <anzahl>         NotizStore::setNotizen with that many notes, written at once
//   mitschrift               a meeting recorded into a store of 20 two-hour notes: every 2 ms a
//                            piece "Stück <n>. " is added to the meeting note's transcript; prints
//                            "bereit" once the store is written, then "geschrieben <n>" each time
//                            the store says a write holding piece n has ended
//   einstellungen <sprache>  ConfigStore::save with that language
//   vorgabe <text>           UserDefaults::setzen of the e-mail key
//   schleife <erste>         saves all seven stores over and over, one version after another,
//                            each round beginning with store number <erste> (0 to 6); prints
//                            "offen" once the stores are open (the start is done) and "bereit"
//                            once each file holds a first version
// Prints "gespeichert", or the German sentence the store reported, or "still" when a store said it
// failed without a sentence.
#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/Files.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"

#include <QCoreApplication>
#include <QTimer>

#include <array>
#include <csignal>
#include <cstdio>
#include <functional>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

void dateigrenze(rlim_t bytes)
{
    if (bytes == 0)
        return;
    // Without the signal a write beyond the limit fails with EFBIG, as one on a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{};
    ::getrlimit(RLIMIT_FSIZE, &grenze);
    grenze.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &grenze);
}

void melde(const QString& text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

void melde(bool gesichert, const QString& satz)
{
    melde(!satz.isEmpty() ? satz : gesichert ? u"gespeichert"_s : u"still"_s);
}

// Version `v` of each list: entries enough for a file of some kilobytes, each naming the version,
// so a reader tells a whole version from a mix.
template <typename T, typename F>
QList<T> liste(int v, F eintrag)
{
    QList<T> werte;
    for (int i = 0; i < 20; ++i)
        werte.append(eintrag(u"v%1 Eintrag %2 "_s.arg(v).arg(i) + QString(60, u'x')));
    return werte;
}

[[noreturn]] void schleife(int erste)
{
    DataStore store;
    NotizStore notizen;
    UserDefaults vorgaben(UserDefaults::standardPath());
    melde(u"offen"_s);
    const std::array<std::function<void(int)>, 7> speichern{
        [&store](int v) {
            store.setDictionary(
                liste<DictEntry>(v, [](const QString& t) { return DictEntry{QUuid::createUuid(), t, t, true}; }));
        },
        [&store](int v) {
            store.setSnippets(liste<Snippet>(v, [](const QString& t) { return Snippet{QUuid::createUuid(), t, t}; }));
        },
        [&store](int v) {
            store.setRules(liste<Rule>(v, [](const QString& t) { return Rule{QUuid::createUuid(), t, t, true}; }));
        },
        [&store](int v) {
            store.setHistory(liste<HistoryItem>(v, [](const QString& t) {
                HistoryItem item;
                item.raw = t;
                item.cleaned = t;
                return item;
            }));
        },
        [&notizen](int v) {
            notizen.setNotizen(liste<Notiz>(v, [](const QString& t) {
                Notiz notiz;
                notiz.titel = t;
                notiz.mitschrift = t;
                return notiz;
            }));
            // This loop never returns to the event loop: the write on the store's thread is waited for.
            notizen.abschliessen();
        },
        [](int v) {
            AppConfig config;
            config.language = u"v%1"_s.arg(v);
            ConfigStore::save(config);
        },
        [&vorgaben](int v) {
            vorgaben.setzen(DefaultsKey::kontoEmail, u"v%1@example.org"_s.arg(v));
            vorgaben.setzen(DefaultsKey::stilPrivat, v % 3);
        },
    };
    for (int v = 0;; ++v) {
        for (size_t i = 0; i < speichern.size(); ++i)
            speichern[(size_t(erste) + i) % speichern.size()](v);
        if (v == 0)
            melde(u"bereit"_s);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    const auto grenze = static_cast<rlim_t>(a.at(1).toULongLong());
    const QString befehl = a.at(2);
    const QString argument = a.value(3);

    if (befehl == "datei"_L1) {
        const QByteArray bytes(a.value(4).toInt(), 'n');
        dateigrenze(grenze);
        const Schreibergebnis ergebnis = files::writeAtomically(argument, bytes);
        melde(ergebnis.ok(), ergebnis.satz());
    } else if (befehl == "woerterbuch"_L1) {
        DataStore store;
        QString satz;
        QObject::connect(&store, &DataStore::speichernFehlgeschlagen, [&satz](const QString& s) { satz = s; });
        QList<DictEntry> eintraege;
        for (int i = 0; i < argument.toInt(); ++i)
            eintraege.append(DictEntry{QUuid::createUuid(), u"falsch %1"_s.arg(i), u"richtig %1"_s.arg(i), true});
        dateigrenze(grenze);
        const bool gesichert = store.setDictionary(eintraege);
        melde(gesichert, satz);
    } else if (befehl == "notizen"_L1) {
        NotizStore store;
        QString satz;
        QObject::connect(&store, &NotizStore::speichernFehlgeschlagen, [&satz](const QString& s) { satz = s; });
        QList<Notiz> liste;
        for (int i = 0; i < argument.toInt(); ++i) {
            Notiz notiz;
            notiz.titel = u"Notiz %1"_s.arg(i);
            liste.append(notiz);
        }
        dateigrenze(grenze);
        store.setNotizen(liste);
        const bool gesichert = store.abschliessen().ok();
        melde(gesichert, satz);
    } else if (befehl == "mitschrift"_L1) {
        NotizStore store;
        QList<Notiz> fruehere;
        for (int i = 0; i < 20; ++i) {
            Notiz notiz;
            notiz.titel = u"Meeting %1"_s.arg(i);
            notiz.mitschrift = QString(120'000, QChar(u'a' + i));
            fruehere.append(notiz);
        }
        store.setNotizen(fruehere);
        Notiz meeting = store.neu(u"mitschrift"_s);
        store.abschliessen();
        melde(u"bereit"_s);
        int stueck = 0;
        QTimer takt;
        takt.setInterval(2);
        QObject::connect(&takt, &QTimer::timeout, &store, [&] {
            meeting.mitschrift += u"Stück %1. "_s.arg(++stueck);
            store.aktualisieren(meeting);
            store.nachDemSchreiben(&store, [stueck](const Schreibergebnis& ergebnis) {
                if (ergebnis)
                    melde(u"geschrieben %1"_s.arg(stueck));
            });
        });
        takt.start();
        return QCoreApplication::exec();
    } else if (befehl == "einstellungen"_L1) {
        AppConfig config;
        config.language = argument;
        dateigrenze(grenze);
        const Schreibergebnis ergebnis = ConfigStore::save(config);
        melde(ergebnis.ok(), ergebnis.satz());
    } else if (befehl == "vorgabe"_L1) {
        UserDefaults vorgaben(UserDefaults::standardPath());
        QString satz;
        QObject::connect(&vorgaben, &UserDefaults::speichernFehlgeschlagen, [&satz](const QString& s) { satz = s; });
        dateigrenze(grenze);
        const bool gesichert = vorgaben.setzen(DefaultsKey::kontoEmail, argument);
        melde(gesichert, satz);
    } else if (befehl == "schleife"_L1) {
        dateigrenze(grenze);
        schleife(argument.toInt());
    } else {
        return 2;
    }
    return 0;
}
