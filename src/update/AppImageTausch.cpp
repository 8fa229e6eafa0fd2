#include "update/AppImageTausch.h"

#include "core/Fehler.h"
#include "service/Netz.h"

#include <QCoroNetworkReply>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace appimage {

namespace {

DomainFehler fehler(int code, const QString& text)
{
    return DomainFehler(u"Aktualisierung"_s, code, text);
}

struct SpaeterLoeschen {
    void operator()(QNetworkReply* antwort) const { antwort->deleteLater(); }
};

} // namespace

QString laufende()
{
    const QString pfad = qEnvironmentVariable("APPIMAGE");
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !pfad.endsWith(".AppImage"_L1) || !info.isFile())
        return {};
    return info.absoluteFilePath();
}

QCoro::Task<void> tausche(Aktualisierungsangebot angebot, QString ziel, Abbruch abbruch)
{
    abbruch.pruefen();
    const QFileInfo alt(ziel);
    if (!alt.isFile())
        throw fehler(1, u"Die laufende Velmora-Datei wurde nicht gefunden."_s);

    // Beside the old file, so the rename stays on one file system; readable by its owner only.
    QTemporaryFile neu(alt.absolutePath() + u"/.velmora-update-XXXXXX"_s);
    if (!neu.open())
        throw fehler(2, u"Im Ordner von Velmora kann nichts geschrieben werden."_s);

    QNetworkRequest anfrage(angebot.adresse);
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    anfrage.setMaximumRedirectsAllowed(5);
    anfrage.setTransferTimeout(int(Netz::skaliert(std::chrono::seconds(30)).count()));
    const std::unique_ptr<QNetworkReply, SpaeterLoeschen> antwort(Netz::manager()->get(anfrage));
    QNetworkReply* roh = antwort.get();
    // Qt's network thread holds no more than this of what this thread has not written yet.
    roh->setReadBufferSize(1 << 20);

    // Shared with the callbacks, which may outlive this frame's wait.
    struct Zustand {
        QCryptographicHash summe{QCryptographicHash::Sha256};
        qint64 empfangen = 0;
        QString grund; // why the download was stopped
    };
    auto zustand = std::make_shared<Zustand>();
    QTemporaryFile* datei = &neu;
    const auto stopp = [roh, zustand](const QString& grund) {
        if (zustand->grund.isEmpty())
            zustand->grund = grund;
        roh->abort();
    };
    QObject::connect(roh, &QNetworkReply::redirected, roh, [roh, stopp](const QUrl& weiter) {
        if (weiter.scheme() == "https"_L1 && weiter.userInfo().isEmpty())
            Q_EMIT roh->redirectAllowed();
        else
            stopp(u"Das Update wird an eine unsichere Adresse umgeleitet."_s);
    });
    QObject::connect(roh, &QNetworkReply::readyRead, roh, [roh, zustand, datei, stopp, groesse = angebot.groesse] {
        if (!zustand->grund.isEmpty())
            return;
        const int status = roh->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) {
            stopp(u"Der Update-Server hat die Datei nicht geliefert."_s);
            return;
        }
        const QByteArray stueck = roh->readAll();
        zustand->empfangen += stueck.size();
        if (zustand->empfangen > groesse) {
            stopp(u"Die heruntergeladene Datei ist größer als angekündigt."_s);
            return;
        }
        zustand->summe.addData(stueck);
        if (datei->write(stueck) != stueck.size())
            stopp(u"Das Update konnte nicht gespeichert werden (ist der Datenträger voll?)."_s);
    });
    const auto verbindung = abbruch.beiAbbruch(roh, [stopp] { stopp(u"Abgebrochen"_s); });

    co_await roh;
    QObject::disconnect(verbindung);

    if (abbruch.ausgeloest())
        throw Abgebrochen();
    if (!zustand->grund.isEmpty())
        throw fehler(3, zustand->grund);
    const int status = roh->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt itself refuses a redirect to a scheme it does not speak (file:, ...), before asking us.
    if (status >= 300 && status < 400)
        throw fehler(3, u"Das Update wird an eine unsichere Adresse umgeleitet."_s);
    if (roh->error() != QNetworkReply::NoError || status != 200)
        throw fehler(4, u"Das Update konnte nicht heruntergeladen werden."_s);
    if (zustand->empfangen != angebot.groesse)
        throw fehler(5, u"Die heruntergeladene Datei ist unvollständig."_s);
    if (zustand->summe.result() != angebot.sha256)
        throw fehler(6, u"Die Prüfsumme des Updates stimmt nicht – es wird nicht installiert."_s);

    // Only now, checked, may it become executable: with the old file's mode, then in its place.
    if (!neu.flush() || ::fsync(neu.handle()) != 0 || !neu.setPermissions(QFileInfo(ziel).permissions()))
        throw fehler(7, u"Das Update konnte nicht gespeichert werden (ist der Datenträger voll?)."_s);
    neu.close();
    if (std::rename(QFile::encodeName(neu.fileName()).constData(), QFile::encodeName(ziel).constData()) != 0)
        throw fehler(8, u"Das Update konnte nicht an die Stelle der alten Version treten."_s);
    neu.setAutoRemove(false);
}

} // namespace appimage
