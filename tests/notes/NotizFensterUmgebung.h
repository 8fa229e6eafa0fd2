#pragma once

#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "meetings/Mitschreiber.h"
#include "meetings/Mitschriftschreiber.h"
#include "notes/NotizFensterModell.h"
#include "platform/Zwischenablage.h"
#include "service/DienstTest.h"
#include "support/TestZeitgeber.h"
#include "support/Zuspielgeraet.h"

#include <QCoreApplication>
#include <QElapsedTimer>

/// The clipboard as the window sees it: what was written last, and how often.
class MerkAblage : public Zwischenablage
{
public:
    Inhalt lesen() const override { return {m_text, false}; }
    void schreiben(const QString& text) override
    {
        m_text = text;
        ++m_aenderungen;
    }
    qint64 aenderungen() const override { return m_aenderungen; }

private:
    std::optional<QString> m_text;
    qint64 m_aenderungen = 0;
};

/// The meeting-note window's real parts: the notes store in a temporary home, the note-taker over a
/// fed input, the user defaults, the service client against the loopback peer (signed in), a clock
/// the test moves; the desktop's side (save panel, file manager, addresses, chat application)
/// recorded.
class NotizFensterUmgebung : public DienstTest
{
protected:
    NotizFensterUmgebung()
    {
        anmelden();
        schreiber = std::make_unique<Mitschreiber>(Mitschreiber::Teile{
            .mikrofon = zuspielung.fabrik(),
            .erkenner = {},
            .notizen = &store,
            .defaults = &defaults,
            .zeit = zeit,
            .gebiet = QLocale(QLocale::German, QLocale::Germany),
        });
        AppConfig config;
        config.language = QStringLiteral("de");
        schreiber->config = [config] { return config; };
    }
    ~NotizFensterUmgebung() override
    {
        schreiber.reset();
        QCoreApplication::processEvents();
    }

    NotizFensterModell::Teile teile()
    {
        return NotizFensterModell::Teile{
            .notizen = &store,
            .schreiber = schreiber.get(),
            .defaults = &defaults,
            .zeit = zeit,
            .ablage = ablage,
            .speicherort = [this](const QString& vorschlag) -> std::optional<QString> {
                vorschlaege.append(vorschlag);
                return speicherziel;
            },
            .dateiZeigen = [this](const QString& datei) { gezeigt.append(datei); },
            .adresseOeffnen = [this](const QUrl& adresse) { geoeffnet.append(adresse); },
            .chatStarten = [this] { return chatInstalliert; },
            .angemeldet = [this] { return DienstTest::angemeldet(); },
            .webHost = QStringLiteral("velmora.example"),
            .chatHost = QStringLiteral("slack.com"),
        };
    }

    /// A stored meeting note.
    Notiz neueNotiz(const QString& mitschrift = {}, const QString& titel = {}, const QString& zusammenfassung = {})
    {
        Notiz notiz = store.neu(QStringLiteral("mitschrift"));
        notiz.mitschrift = mitschrift;
        notiz.titel = titel;
        notiz.zusammenfassung = zusammenfassung;
        store.aktualisieren(notiz);
        return notiz;
    }
    std::optional<Notiz> gespeichert(const QUuid& id) const
    {
        for (const Notiz& n : store.notizen()) {
            if (n.id == id)
                return n;
        }
        return std::nullopt;
    }

    /// One spoken piece of the running recording, recognised as `text`; waits until it is in the
    /// stored note (the clean-up runs beside the recording, so the note follows a moment later).
    void sprich(const QString& text)
    {
        m_peer.antworte(QStringLiteral("/api/transcribe"),
                        PeerAntwort::json(200, QJsonDocument(QJsonObject{{QStringLiteral("text"), text}})
                                                   .toJson(QJsonDocument::Compact)));
        ASSERT_TRUE(zuspielung.spiele(5.5, 0.5f));
        ASSERT_TRUE(zuspielung.spiele(0.5, 0.0f));
        ASSERT_TRUE(
            warteBis([this] { return !schreiber->zusammengesetzt().isEmpty() && schreiber->offeneStuecke() == 0; }));
        const QUuid id = *schreiber->notizID();
        const QString bereinigt = Mitschriftschreiber::bereinigt(schreiber->zusammengesetzt(), {});
        ASSERT_TRUE(warteBis([&] { return gespeichert(id) && gespeichert(id)->mitschrift.endsWith(bereinigt); }));
    }

    static bool warteBis(const std::function<bool()>& bedingung)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung()) {
            if (uhr.elapsed() > 60000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    Zuspielung zuspielung;
    std::shared_ptr<TestZeitgeber> zeit = std::make_shared<TestZeitgeber>();
    UserDefaults defaults{m_home.configHome() + QStringLiteral("/velmora.conf")};
    NotizStore store;
    std::unique_ptr<Mitschreiber> schreiber;
    std::shared_ptr<MerkAblage> ablage = std::make_shared<MerkAblage>();

    std::optional<QString> speicherziel;
    QStringList vorschlaege;
    QStringList gezeigt;
    QList<QUrl> geoeffnet;
    bool chatInstalliert = false;
};
