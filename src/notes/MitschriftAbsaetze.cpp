#include "notes/MitschriftAbsaetze.h"

void MitschriftAbsaetze::setzen(QStringView text)
{
    const QList<QStringView> neu = text.split(u'\n');
    const qsizetype alt = m_absaetze.size();
    const qsizetype gemeinsam = std::min(alt, neu.size());
    // Rows both have: those whose text differs change (while a meeting is recorded, the last).
    for (qsizetype i = 0; i < gemeinsam; ++i) {
        if (m_absaetze.at(i) == neu.at(i))
            continue;
        m_absaetze[i] = neu.at(i).toString();
        const QModelIndex zeile = index(int(i));
        Q_EMIT dataChanged(zeile, zeile, {Qt::DisplayRole});
    }
    if (neu.size() > alt) {
        beginInsertRows({}, int(alt), int(neu.size() - 1));
        for (qsizetype i = alt; i < neu.size(); ++i)
            m_absaetze.append(neu.at(i).toString());
        endInsertRows();
    } else if (neu.size() < alt) {
        beginRemoveRows({}, int(neu.size()), int(alt - 1));
        m_absaetze.resize(neu.size());
        endRemoveRows();
    }
}

int MitschriftAbsaetze::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_absaetze.size());
}

QVariant MitschriftAbsaetze::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_absaetze.at(index.row());
}

QHash<int, QByteArray> MitschriftAbsaetze::roleNames() const
{
    return {{Qt::DisplayRole, "absatz"}};
}
