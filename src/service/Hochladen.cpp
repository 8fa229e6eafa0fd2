// Cloud recognition: the upload of audio pieces.
#include "service/Hochladen.h"
#include "core/Fehler.h"
#include "core/ImHintergrund.h"
#include "core/JsonFields.h"
#include "core/Parallel.h"
#include "media/VerlustfreieStuecke.h"
#include "service/Dienstumgebung.h"
#include "service/Rahmen.h"
#include "service/VelmoraAPI.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace VelmoraAPI {

namespace {

/// Cancellation, a used-up quota and a missing sign-in end a piece at once: another attempt cannot help.
bool hilftKeinVersuch(const std::exception_ptr& fehler)
{
    try {
        std::rethrow_exception(fehler);
    } catch (const Abgebrochen&) {
        return true;
    } catch (const APIError& apiFehler) {
        return apiFehler.art() == APIError::Art::limitReached || apiFehler.art() == APIError::Art::notSignedIn;
    } catch (...) {
        return false;
    }
}

} // namespace

QByteArray Hochladen::formular(const QByteArray& boundary, const QString& language, const QString& datei,
                               const QByteArray& audio)
{
    const QByteArray crlf = "\r\n";
    const auto feld = [&](const QByteArray& name, const QByteArray& wert) {
        return "--" + boundary + crlf + "Content-Disposition: form-data; name=\"" + name + "\"" + crlf + crlf + wert
               + crlf;
    };
    const QByteArray endung = QFileInfo(datei).suffix().toLower() == "m4a"_L1 ? "m4a" : "wav";

    QByteArray inhalt;
    inhalt.reserve(audio.size() + 512);
    inhalt += feld("language", sprachfeld(language).toUtf8());
    inhalt += feld("polish", "off");
    inhalt += "--" + boundary + crlf;
    inhalt += "Content-Disposition: form-data; name=\"file\"; filename=\"a." + endung + "\"" + crlf;
    inhalt += "Content-Type: audio/" + endung + crlf + crlf;
    inhalt += audio;
    inhalt += crlf + "--" + boundary + "--" + crlf;
    return inhalt;
}

QString Hochladen::verbinde(const QStringList& texte)
{
    QStringList nichtLeer;
    for (const QString& text : texte) {
        if (!text.isEmpty())
            nichtLeer.append(text);
    }
    return nichtLeer.join(u' ').trimmed();
}

QString Hochladen::sprachfeld(const QString& language)
{
    if (language == "auto"_L1)
        return {};
    // A language code of the settings ("de", "pt-BR"); anything else could break the form apart.
    static const QRegularExpression sprachcode(
        QRegularExpression::anchoredPattern(u"[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8}){0,3}"_s));
    return sprachcode.match(language).hasMatch() ? language : QString();
}

QCoro::Task<QString> Hochladen::sendeEinStueck(QString datei, QString language, Abbruch abbruch)
{
    QFile audioDatei(datei);
    if (!audioDatei.open(QIODevice::ReadOnly))
        throw DomainFehler(u"Datei"_s, 1, u"Die Audiodatei konnte nicht gelesen werden."_s);
    const QByteArray audio = audioDatei.readAll();
    audioDatei.close();

    const QByteArray boundary = "velmora-" + json::fromUuid(QUuid::createUuid()).toLatin1();
    const Rahmen::Anfrage anfrage{"POST", u"/api/transcribe"_s, 300s, "multipart/form-data; boundary=" + boundary,
                                  formular(boundary, language, datei, audio), Rahmen::Anfrage::textHoechstens};
    const QByteArray antwort = co_await Rahmen::aufrufen(anfrage, abbruch);
    const QJsonValue text = Rahmen::jsonObjekt(antwort).value("text"_L1);
    if (!text.isString())
        throw APIError::parse();
    co_return text.toString().trimmed();
}

QCoro::Task<QString> sendeStueck(QString datei, QString language, int versuche, Abbruch abbruch)
{
    if (versuche <= 0)
        throw APIError::parse();
    const auto pause = Dienstumgebung::aktuell().pause;
    for (int versuch = 0;; ++versuch) {
        std::exception_ptr fehler;
        try {
            co_return co_await Hochladen::sendeEinStueck(datei, language, abbruch);
        } catch (...) {
            fehler = std::current_exception();
        }
        if (hilftKeinVersuch(fehler))
            std::rethrow_exception(fehler);
        if (abbruch.ausgeloest())
            throw Abgebrochen();
        if (versuch == versuche - 1)
            std::rethrow_exception(fehler);
        const std::chrono::milliseconds dauer(500LL << versuch);
        co_await pause(dauer, abbruch);
    }
}

QCoro::Task<QString> sendeStueck(QString datei, QString language, int versuche)
{
    return sendeStueck(std::move(datei), std::move(language), versuche, Abbruch());
}

QCoro::Task<QStringList> Hochladen::parallelSenden(QStringList stuecke, QString language, Fortschritt fortschritt,
                                                   Abbruch abbruch)
{
    const std::function<QCoro::Task<QString>(int, Abbruch)> senden = [stuecke, language](int index, Abbruch einzeln) {
        return sendeEinStueck(stuecke[index], language, einzeln);
    };
    const int anzahl = int(stuecke.size());
    const int grenze = 4;
    co_return co_await parallelBegrenzt<QString>(anzahl, grenze, senden, fortschritt, abbruch);
}

QCoro::Task<QString> transcribe(QString datei, QString language, Fortschritt fortschritt, Abbruch abbruch)
{
    // Cutting encodes the whole recording: off the main thread.
    QCoro::Task<QStringList> schneiden = imHintergrund([datei] { return VerlustfreieStuecke::split(datei, 120); });
    QStringList stuecke = co_await schneiden;
    if (stuecke.isEmpty())
        stuecke = {datei};

    // The pieces go on every path; the recording itself stays with the caller.
    const auto aufraeumen = qScopeGuard([&stuecke, &datei] {
        for (const QString& stueck : std::as_const(stuecke)) {
            if (stueck != datei)
                QFile::remove(stueck);
        }
    });

    const QStringList texte = co_await Hochladen::parallelSenden(stuecke, language, fortschritt, abbruch);
    co_return Hochladen::verbinde(texte);
}

QCoro::Task<QString> transcribe(QString datei, QString language, Fortschritt fortschritt)
{
    return transcribe(std::move(datei), std::move(language), std::move(fortschritt), Abbruch());
}

QCoro::Task<QString> transcribe(QString datei, QString language)
{
    return transcribe(std::move(datei), std::move(language), Fortschritt(), Abbruch());
}

} // namespace VelmoraAPI
