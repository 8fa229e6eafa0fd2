#include "recognition/AppKategorie.h"

#include <array>

using namespace Qt::StringLiterals;

namespace AppKategorie {

namespace {

const QStringList mailIds{u"com.apple.mail"_s, u"com.microsoft.Outlook"_s, u"com.superhuman"_s,
                          // Linux
                          u"thunderbird"_s, u"org.mozilla.Thunderbird"_s, u"net.thunderbird.Thunderbird"_s,
                          u"org.gnome.Evolution"_s, u"evolution"_s, u"org.kde.kmail2"_s, u"org.gnome.Geary"_s,
                          u"geary"_s};
const QStringList arbeitIds{
    u"com.tinyspeck.slackmacgap"_s, u"com.microsoft.teams2"_s, u"us.zoom.xos"_s, u"com.linear"_s,
    // Linux
    u"slack"_s, u"com.slack.Slack"_s, u"teams-for-linux"_s, u"com.github.IsmaelMartinez.teams_for_linux"_s, u"Zoom"_s,
    u"zoom"_s, u"us.zoom.Zoom"_s, u"linear"_s};
const QStringList privatIds{u"net.whatsapp.WhatsApp"_s, u"com.apple.MobileSMS"_s, u"ru.keepcoder.Telegram"_s,
                            u"com.hnc.Discord"_s, u"org.whispersystems.signal-desktop"_s,
                            // Linux
                            u"org.telegram.desktop"_s, u"telegramdesktop"_s, u"signal-desktop"_s,
                            u"org.signal.Signal"_s, u"discord"_s, u"com.discordapp.Discord"_s,
                            u"com.github.eneshecan.WhatsAppForLinux"_s, u"whatsapp-for-linux"_s};
const QStringList kiIds{u"com.openai.chat"_s, u"com.anthropic.claudefordesktop"_s, u"com.todesktop.230313mzl4w4u92"_s,
                        u"com.exafunction.windsurf"_s, u"com.microsoft.VSCode"_s,
                        // Linux: the AI editors and the code editor of the same name
                        u"code"_s, u"code-oss"_s, u"com.visualstudio.code"_s, u"cursor"_s, u"windsurf"_s};
const QStringList dokuIds{u"com.apple.iWork.Pages"_s, u"com.microsoft.Word"_s, u"notion.id"_s, u"md.obsidian"_s,
                          u"com.apple.Notes"_s,
                          // Linux
                          u"libreoffice-writer"_s, u"org.libreoffice.LibreOffice.writer"_s, u"md.obsidian.Obsidian"_s,
                          u"obsidian"_s, u"abiword"_s, u"com.abisource.AbiWord"_s, u"org.kde.calligrawords"_s};
const QStringList keine;

} // namespace

Art von(const QString& bundleId)
{
    for (const Art art : std::array{Art::mail, Art::arbeit, Art::privat, Art::ki, Art::doku}) {
        if (ids(art).contains(bundleId))
            return art;
    }
    return Art::andere;
}

const QStringList& ids(Art art)
{
    switch (art) {
    case Art::mail:
        return mailIds;
    case Art::arbeit:
        return arbeitIds;
    case Art::privat:
        return privatIds;
    case Art::ki:
        return kiIds;
    case Art::doku:
        return dokuIds;
    case Art::andere:
        break;
    }
    return keine;
}

} // namespace AppKategorie
