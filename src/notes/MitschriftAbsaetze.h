#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

/// The transcript's text as the meeting-note window shows it, one row per paragraph (role `absatz`).
/// A transcript that grows at its end changes only its last rows, so the window lays out only
/// those and builds rows only for the paragraphs in view, however long the meeting. Main thread.
class MitschriftAbsaetze : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the meeting-note window's model")

public:
    using QAbstractListModel::QAbstractListModel;

    /// The text shown, its paragraphs separated by line feeds; only the rows that differ change.
    void setzen(QStringView text);
    const QStringList& absaetze() const { return m_absaetze; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QStringList m_absaetze;
};
