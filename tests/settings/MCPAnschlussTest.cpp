// The MCP page's rules: where the server script and Node.js are found, the connector entry byte
// for byte, and that entry run as an AI application runs it.
#include "settings/MCPAnschluss.h"
#include "settings/MCPSeitenModell.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

void mcpDatei(const QString& pfad, QFileDevice::Permissions rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    TempHome::write(pfad, "// server\n");
    QFile::setPermissions(pfad, rechte);
}

} // namespace

TEST(MCPAnschlussTest, TheScriptIsFoundBesideTheProgramFirstThenInTheDataFoldersThenUpToSixFoldersAbove)
{
    TempHome heim;
    QTemporaryDir baum;
    const QString programm = baum.filePath(u"a/b/c/d/e/f/bin/velmora"_s);
    mcpDatei(programm);
    EXPECT_EQ(MCPAnschluss::serverPfad(programm), std::nullopt);

    // Seven folders above the program's own: out of reach.
    mcpDatei(baum.filePath(u"mcp/velmora-mcp.mjs"_s));
    EXPECT_EQ(MCPAnschluss::serverPfad(programm), std::nullopt);
    // Three above: found.
    const QString imQuellbaum = baum.filePath(u"a/b/c/d/mcp/velmora-mcp.mjs"_s);
    mcpDatei(imQuellbaum);
    EXPECT_EQ(MCPAnschluss::serverPfad(programm), imQuellbaum);

    // A folder of that name is no script.
    const QString inDatenordner = heim.dataHome() + u"/velmora/mcp/velmora-mcp.mjs"_s;
    ASSERT_TRUE(QDir().mkpath(inDatenordner));
    EXPECT_EQ(MCPAnschluss::serverPfad(programm), imQuellbaum);
    ASSERT_TRUE(QDir().rmdir(inDatenordner));
    mcpDatei(inDatenordner);
    EXPECT_EQ(MCPAnschluss::serverPfad(programm), inDatenordner);

    // The installation's copy comes first.
    const QString installiert = baum.filePath(u"a/b/c/d/e/f/share/velmora/mcp/velmora-mcp.mjs"_s);
    mcpDatei(installiert);
    EXPECT_EQ(MCPAnschluss::serverPfad(programm), installiert);
}

TEST(MCPAnschlussTest, NodeIsTheFirstCandidateThatIsAnExecutableFile)
{
    QTemporaryDir ordner;
    const QString ohneRecht = ordner.filePath(u"ohne/node"_s);
    const QString ausfuehrbar = ordner.filePath(u"mit/node"_s);
    const QString zweiter = ordner.filePath(u"zweiter/node"_s);
    const QString verzeichnis = ordner.filePath(u"ordner/node"_s);
    mcpDatei(ohneRecht);
    const auto x = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    mcpDatei(ausfuehrbar, x);
    mcpDatei(zweiter, x);
    ASSERT_TRUE(QDir().mkpath(verzeichnis));

    const QString fehlt = ordner.filePath(u"fehlt/node"_s);
    EXPECT_EQ(MCPAnschluss::nodeBefehl({fehlt, ohneRecht, verzeichnis, ausfuehrbar, zweiter}), ausfuehrbar);
    EXPECT_EQ(MCPAnschluss::nodeBefehl({zweiter, ausfuehrbar}), zweiter);

    const QByteArray pfadVorher = qgetenv("PATH");
    qputenv("PATH", ordner.filePath(u"zweiter"_s).toUtf8());
    EXPECT_EQ(MCPAnschluss::nodeBefehl({fehlt, ohneRecht}), zweiter);
    qputenv("PATH", ordner.filePath(u"leer"_s).toUtf8());
    EXPECT_EQ(MCPAnschluss::nodeBefehl({fehlt, ohneRecht}), u"node"_s);
    qputenv("PATH", pfadVorher);

    const QStringList kandidaten = MCPAnschluss::nodeKandidaten();
    EXPECT_EQ(kandidaten, (QStringList{QDir::homePath() + u"/.local/bin/node"_s, u"/usr/local/bin/node"_s,
                                       u"/usr/bin/node"_s, u"/usr/bin/nodejs"_s}));
}

TEST(MCPAnschlussTest, TheEntryIsEightLinesByteForByteAndStaysValidJsonForAnyPath)
{
    EXPECT_EQ(MCPAnschluss::eintrag(u"/usr/local/bin/node"_s, u"/opt/velmora/share/velmora/mcp/velmora-mcp.mjs"_s),
              u"{\n"
              u"  \"mcpServers\": {\n"
              u"    \"velmora\": {\n"
              u"      \"command\": \"/usr/local/bin/node\",\n"
              u"      \"args\": [\"/opt/velmora/share/velmora/mcp/velmora-mcp.mjs\"]\n"
              u"    }\n"
              u"  }\n"
              u"}"_s);

    const QString befehl = u"/home/a \"b\"/node"_s;
    const QString pfad = u"/home/x\\y/\"Zitat\"/Ä ö/velmora-mcp.mjs"_s;
    QJsonParseError fehler{};
    const QJsonDocument doc = QJsonDocument::fromJson(MCPAnschluss::eintrag(befehl, pfad).toUtf8(), &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    const QJsonObject server = doc.object()[u"mcpServers"_s].toObject()[u"velmora"_s].toObject();
    EXPECT_EQ(server[u"command"_s].toString(), befehl);
    EXPECT_EQ(server[u"args"_s].toArray(), QJsonArray{pfad});
}

TEST(MCPAnschlussTest, TheCopiedEntryRunAsAnAIApplicationRunsItAnswersToolsList)
{
    TempHome heim;
    QTemporaryDir baum;
    // The script where an installation puts it, in a folder whose name needs escaping.
    const QString programm = baum.filePath(u"Pro \"gramm\"/bin/velmora"_s);
    const QString skript = baum.filePath(u"Pro \"gramm\"/share/velmora/mcp/velmora-mcp.mjs"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(skript).absolutePath()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_MCP_SKRIPT), skript));
    MCPSeitenModell::setzeProgramm(programm);
    MCPSeitenModell seite;
    seite.suchen();
    EXPECT_EQ(seite.pfadGefunden(), u"node "_s + skript);
    const QString eintrag = MCPAnschluss::eintrag(QStringLiteral(VELMORA_NODE), *MCPAnschluss::serverPfad(programm));
    MCPSeitenModell::setzeProgramm({});

    const QJsonObject server =
        QJsonDocument::fromJson(eintrag.toUtf8()).object()[u"mcpServers"_s].toObject()[u"velmora"_s].toObject();
    QStringList argumente;
    for (const QJsonValue& a : server[u"args"_s].toArray())
        argumente.append(a.toString());
    QProcess prozess;
    prozess.start(server[u"command"_s].toString(), argumente);
    ASSERT_TRUE(prozess.waitForStarted(5000));
    prozess.write(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2024-11-05"}})"
                  "\n"
                  R"({"jsonrpc":"2.0","method":"notifications/initialized"})"
                  "\n"
                  R"({"jsonrpc":"2.0","id":2,"method":"tools/list"})"
                  "\n");
    prozess.closeWriteChannel();
    ASSERT_TRUE(prozess.waitForFinished(10000));
    const QList<QByteArray> zeilen = prozess.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(zeilen.size(), 2);
    const QJsonObject liste = QJsonDocument::fromJson(zeilen[1]).object();
    EXPECT_EQ(liste[u"id"_s].toInt(), 2);
    EXPECT_EQ(liste[u"result"_s].toObject()[u"tools"_s].toArray().size(), 4);
}

TEST(MCPAnschlussTest, WithoutAScriptThePageFindsNothingAndCopiesNothing)
{
    TempHome heim;
    QTemporaryDir baum;
    MCPSeitenModell::setzeProgramm(baum.filePath(u"bin/velmora"_s));
    MCPSeitenModell seite;
    seite.suchen();
    EXPECT_EQ(seite.pfadGefunden(), QString());
    EXPECT_EQ(seite.kopieren(), QString());
    EXPECT_FALSE(seite.kopiert());
    MCPSeitenModell::setzeProgramm({});
}
