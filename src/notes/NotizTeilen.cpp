#include "notes/NotizTeilen.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<QUrl> NotizTeilen::workspaceAdresse(const QString& workspace, const QString& host)
{
    static const QRegularExpression label(
        QRegularExpression::anchoredPattern(u"[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"_s));
    if (!label.match(workspace).hasMatch() || host.isEmpty())
        return std::nullopt;
    const QUrl adresse(u"https://"_s + workspace + u'.' + host, QUrl::StrictMode);
    if (!adresse.isValid() || adresse.host().isEmpty())
        return std::nullopt;
    return adresse;
}

void NotizTeilen::slackOeffnen(const QString& workspace, const QString& host, const Wege& wege)
{
    if (const auto adresse = workspaceAdresse(workspace, host)) {
        wege.adresseOeffnen(*adresse);
        return;
    }
    if (wege.anwendungStarten && wege.anwendungStarten())
        return;
    wege.adresseOeffnen(QUrl(u"https://"_s + host));
}
