#include "shell/Dateidialoge.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

/// Makes `dialog` stand above `fenster` and go with it (also the desktop's own dialog, which Qt
/// places by the transient parent of the dialog's window).
void ueber(QFileDialog& dialog, QWindow* fenster)
{
    dialog.winId();
    if (fenster && dialog.windowHandle())
        dialog.windowHandle()->setTransientParent(fenster);
}

std::optional<QString> gewaehlt(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList dateien = dialog.selectedFiles();
    if (dateien.isEmpty() || dateien.first().isEmpty())
        return std::nullopt;
    return dateien.first();
}

} // namespace

QString Dateidialoge::oeffnenTitel()
{
    return u"Audio- oder Videodatei transkribieren"_s;
}

const QStringList& Dateidialoge::endungen()
{
    static const QStringList alle{u"mp3"_s, u"m4a"_s, u"wav"_s, u"aiff"_s, u"aif"_s, u"caf"_s, u"aac"_s, u"flac"_s,
                                  u"mp4"_s, u"mov"_s, u"m4v"_s, u"mpeg"_s, u"mpg"_s, u"3gp"_s, u"wma"_s, u"amr"_s};
    return alle;
}

QStringList Dateidialoge::muster(const QStringList& endungen)
{
    QStringList alle;
    for (const QString& endung : endungen) {
        QString m = u"*."_s;
        for (const QChar zeichen : endung) {
            if (zeichen.isLetter())
                m += u'[' + zeichen.toLower() + zeichen.toUpper() + u']';
            else
                m += zeichen;
        }
        alle.append(m);
    }
    return alle;
}

QString Dateidialoge::mitTxt(const QString& pfad)
{
    return pfad.endsWith(u".txt"_s, Qt::CaseInsensitive) ? pfad : pfad + u".txt"_s;
}

QString Dateidialoge::startordner(Ordner ordner)
{
    const auto art = ordner == Ordner::bilder ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation;
    const QString ort = ordner == Ordner::heim ? QString() : QStandardPaths::writableLocation(art);
    return !ort.isEmpty() && QDir(ort).exists() ? ort : QDir::homePath();
}

std::optional<QString> Dateidialoge::audioWaehlen(QWindow* fenster)
{
    QFileDialog dialog;
    dialog.setDirectory(startordner(Ordner::heim));
    dialog.setWindowTitle(oeffnenTitel());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The patterns spelt out in every case would only confuse: the filter shows its name alone.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(u"Audio- und Videodateien ("_s + muster(endungen()).join(u' ') + u')');
    ueber(dialog, fenster);
    return gewaehlt(dialog);
}

QStringList Dateidialoge::textdateienWaehlen(QWindow* fenster, const QString& titel, const QStringList& filter,
                                            bool mehrere)
{
    QFileDialog dialog;
    dialog.setWindowTitle(titel);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mehrere ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setDirectory(startordner(Ordner::dokumente));
    dialog.setNameFilters(filter + QStringList{u"Alle Dateien (*)"_s});
    ueber(dialog, fenster);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList dateien = dialog.selectedFiles();
    dateien.removeAll(QString());
    return dateien;
}

namespace {

/// A save dialog over `fenster` in the folder of kind `ordner`, proposing `vorschlag`.
void speichernVorbereiten(QFileDialog& dialog, QWindow* fenster, const QString& titel, const QString& vorschlag,
                          Dateidialoge::Ordner ordner)
{
    dialog.setWindowTitle(titel);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(Dateidialoge::startordner(ordner));
    dialog.selectFile(vorschlag);
    ueber(dialog, fenster);
}

} // namespace

std::optional<QString> Dateidialoge::textSpeicherort(QWindow* fenster, const QString& vorschlag)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(u"Text ("_s + muster({u"txt"_s}).join(u' ') + u')');
    dialog.setDefaultSuffix(u"txt"_s);
    speichernVorbereiten(dialog, fenster, u"Als .txt sichern"_s, vorschlag, Ordner::dokumente);
    const std::optional<QString> ziel = gewaehlt(dialog);
    if (!ziel)
        return std::nullopt;
    return mitTxt(*ziel);
}

std::optional<QString> Dateidialoge::speicherort(QWindow* fenster, const QString& vorschlag, Ordner ordner)
{
    QFileDialog dialog;
    speichernVorbereiten(dialog, fenster, u"Sichern"_s, vorschlag, ordner);
    return gewaehlt(dialog);
}
