#include "platform/Anwendungsstarter.h"

const QStringList Anwendungsstarter::slack{
    QStringLiteral("slack.desktop"),
    QStringLiteral("com.slack.Slack.desktop"),
    QStringLiteral("slack_slack.desktop"),
};

Anwendungsstarter::~Anwendungsstarter() = default;
