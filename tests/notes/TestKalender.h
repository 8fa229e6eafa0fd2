#pragma once

#include "platform/Kalenderquelle.h"

#include <algorithm>
#include <iterator>

/// A calendar whose answer and events the test sets; it reads nothing in the background.
class TestKalender : public Kalenderquelle
{
public:
    QCoro::Task<bool> verbinden() override
    {
        m_erreichbar = antwortet;
        co_return antwortet;
    }
    bool erreichbar() const override { return m_erreichbar; }
    void auffrischen(const QDateTime&, const QDateTime&) override {}
    QList<Kalendereintrag> eintraege(const QDateTime& von, const QDateTime& bis) const override
    {
        QList<Kalendereintrag> treffer;
        std::copy_if(liste.begin(), liste.end(), std::back_inserter(treffer),
                     [&](const Kalendereintrag& e) { return ueberlappt(e, von, bis); });
        return treffer;
    }

    /// A meeting (two people invited) from `ab` to `bis` minutes after `jetzt`.
    static Kalendereintrag besprechung(const QString& titel, const QDateTime& jetzt, int ab, int bis)
    {
        Kalendereintrag e;
        e.id = titel;
        e.titel = titel;
        e.start = jetzt.addSecs(ab * 60);
        e.ende = jetzt.addSecs(bis * 60);
        e.teilnehmer = {Teilnehmer{.name = QStringLiteral("Anna"), .adresse = QStringLiteral("anna@example.org")},
                        Teilnehmer{.name = QStringLiteral("Ben"), .adresse = QStringLiteral("ben@example.org")}};
        return e;
    }

    bool antwortet = true;
    QList<Kalendereintrag> liste;

private:
    bool m_erreichbar = false;
};
