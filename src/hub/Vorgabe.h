#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class UserDefaults;

/// One key of the user defaults as a view sees it: `wert` reads the stored value (or the key's
/// default), writing it stores the value at once, and every change of the key, from wherever it
/// comes, is signalled. Keys without a default of their own read as `standard`. Main thread.
class Vorgabe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString schluessel READ schluessel WRITE setSchluessel NOTIFY schluesselChanged)
    Q_PROPERTY(QVariant standard READ standard WRITE setStandard NOTIFY standardChanged)
    Q_PROPERTY(QVariant wert READ wert WRITE setWert NOTIFY wertChanged)

public:
    explicit Vorgabe(QObject* parent = nullptr);
    /// On another store than the program's one (tests).
    Vorgabe(UserDefaults* ablage, QObject* parent = nullptr);

    QString schluessel() const { return m_schluessel; }
    void setSchluessel(const QString& schluessel);
    QVariant standard() const { return m_standard; }
    void setStandard(const QVariant& standard);

    QVariant wert() const;
    void setWert(const QVariant& wert);

    /// The key read once as a switch: the stored value's reading when one is set, else `standard`.
    Q_INVOKABLE bool schalterOder(bool standard) const;

Q_SIGNALS:
    void schluesselChanged();
    void standardChanged();
    void wertChanged();

private:
    UserDefaults* m_ablage;
    QString m_schluessel;
    QVariant m_standard;
};
