#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The idle bar's unfold state, shared by the bar and the panel controller: the bar reports the
/// pointer entering and leaving, the controller decides when `offen` and `raum` change.
class LeistenAnzeige : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Die Leiste bekommt ihre Anzeige vom Panel-Controller.")
    Q_PROPERTY(bool offen READ offen WRITE setOffen NOTIFY offenChanged)
    Q_PROPERTY(bool raum READ raum WRITE setRaum NOTIFY raumChanged)
    Q_PROPERTY(bool fest READ fest CONSTANT)

public:
    /// `fest`: a measuring copy, whose bar never reports the pointer. `raum` starts as `offen`.
    explicit LeistenAnzeige(bool offen = false, bool fest = false, QObject* parent = nullptr);

    /// The bar is unfolded: its buttons show.
    bool offen() const { return m_offen; }
    void setOffen(bool offen);
    /// The bar's panel has room for the unfolded bar: the buttons keep their places also while
    /// folded, so the bar's own size is the panel's. Without room a button keeps its place only
    /// until it has folded away.
    bool raum() const { return m_raum; }
    void setRaum(bool raum);
    bool fest() const { return m_fest; }

    /// Receives every hover change of a bar built on this object: true on entering, false on leaving.
    std::function<void(bool)> mausGeaendert;

    /// The bar's report of the pointer; ignored for a measuring copy or without a receiver.
    Q_INVOKABLE void melde(bool drueber);

Q_SIGNALS:
    void offenChanged();
    void raumChanged();

private:
    bool m_offen;
    bool m_raum;
    const bool m_fest;
};
