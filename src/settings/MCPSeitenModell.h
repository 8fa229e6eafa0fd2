#pragma once

#include "core/Zeitgeber.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The MCP page's state: the script it found, the copy of the connector entry and "Kopiert" for
/// 2.5 s, the AI application's settings folder. Main thread.
class MCPSeitenModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// "node " and the script's path once it was found; empty while it was not.
    Q_PROPERTY(QString pfadGefunden READ pfadGefunden NOTIFY zustandChanged)
    Q_PROPERTY(bool kopiert READ kopiert NOTIFY zustandChanged)

public:
    static constexpr Zeitgeber::Dauer kopiertDauer{2500};

    explicit MCPSeitenModell(QObject* parent = nullptr);

    /// The clock of "Kopiert" and the program the script is looked for from (tests); an empty
    /// program is the running one.
    static void setzeZeitgeber(std::shared_ptr<Zeitgeber> zeit);
    static void setzeProgramm(const QString& programm);

    QString pfadGefunden() const { return m_pfadGefunden; }
    bool kopiert() const { return m_kopiert; }

    /// Looks for the script once, as the page shows.
    Q_INVOKABLE void suchen();
    /// Puts the connector entry on the clipboard; nothing without a script. Returns the entry.
    Q_INVOKABLE QString kopieren();
    /// Opens the AI application's settings folder in the file manager.
    Q_INVOKABLE void ordnerZeigen() const;

Q_SIGNALS:
    void zustandChanged();

private:
    QString m_pfadGefunden;
    bool m_kopiert = false;
};
