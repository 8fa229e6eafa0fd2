#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// Where speech in the languages setting's language is recognised, as the settings and the setup
/// say it: on this computer where an installed model serves the language, else by the web service;
/// dictation follows the recognition setting as well, the meeting note-taker only the model. The
/// answer follows both settings. Main thread.
class Erkennungsweg : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The languages setting's code ("auto", "de", "en", ...).
    Q_PROPERTY(QString sprache READ sprache WRITE setSprache NOTIFY spracheChanged)
    /// The recognition setting ("lokal", "cloud").
    Q_PROPERTY(QString wahl READ wahl WRITE setWahl NOTIFY wahlChanged)
    /// The sentence for the two settings; empty until the installed models were looked at.
    Q_PROPERTY(QString hinweis READ hinweis NOTIFY hinweisChanged)

public:
    explicit Erkennungsweg(QObject* parent = nullptr);

    QString sprache() const { return m_sprache; }
    void setSprache(const QString& sprache);
    QString wahl() const { return m_wahl; }
    void setWahl(const QString& wahl);
    QString hinweis() const;

    /// The German name of the language a setting's code stands for; "auto" is the system's
    /// language as the note-taker takes it.
    static QString sprachname(const QString& code);
    /// The sentence: for `wahl` and the language named `name`, which an installed model serves or
    /// not.
    static QString satz(const QString& wahl, const QString& name, bool aufDemRechner);

Q_SIGNALS:
    void spracheChanged();
    void wahlChanged();
    void hinweisChanged();

private:
    void pruefen();
    static QCoro::Task<void> pruefe(QPointer<Erkennungsweg> selbst, quint64 nummer, QString code);

    QString m_sprache = QStringLiteral("auto");
    QString m_wahl = QStringLiteral("lokal");
    /// Whether a model serves `m_sprache`; none while that is being looked at.
    std::optional<bool> m_aufDemRechner;
    quint64 m_pruefung = 0;
};
