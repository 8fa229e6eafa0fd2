// The MCP server (mcp/velmora-mcp.mjs) run by Node.js as an AI application runs it, over a heavy
// user's notes: 1,000 two-hour meeting notes (120,000 characters each, 123 MB), written by the
// program's own store. Every figure is one request to a server of its own, so its peak resident
// memory (VmHWM) is that request's:
//   BM_Auflisten            notizen_auflisten, all 1,000 heads; goal: the answer within 3 s
//   BM_Suchen               notizen_suchen for a term no note holds, so every note is read; goal: 3 s
//   BM_Lesen                notiz_lesen of the oldest note, the file's last: its first page
//   BM_EndloseZeichenkette  a notes file of 2 GiB holding one string that never ends (its first
//                           256 MiB written, more than the memory goal; the rest a hole), asked by
//                           the list and by the search: refused with the German sentence
//   BM_Klammern             10 MiB of opening brackets: refused with the German sentence
// Goal for each: at most 256 MB peak resident memory. Baseline of the same run, beside each figure:
// the server's start, from its spawn to its answer to `initialize`, and its peak memory then.
// Run: build/bench/velmora_mcp_bench
#include "Mitschriften.h"

#include "core/ListFile.h"

#include <benchmark/benchmark.h>

#include <QByteArrayList>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace Qt::StringLiterals;

namespace {

/// One server process over the data folder `$heim/Nufo`, started at construction and ended with it.
class McpServer
{
public:
    explicit McpServer(const QString& heim)
    {
        int ein[2] = {-1, -1};
        int aus[2] = {-1, -1};
        if (::pipe2(ein, O_CLOEXEC) != 0 || ::pipe2(aus, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, ein[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&aktionen, aus[1], STDOUT_FILENO);
        QByteArrayList umgebung;
        for (char** e = environ; *e; ++e) {
            if (!QByteArray(*e).startsWith("XDG_DATA_HOME="))
                umgebung.append(*e);
        }
        umgebung.append("XDG_DATA_HOME=" + QFile::encodeName(heim));
        std::vector<char*> zeiger;
        for (QByteArray& eintrag : umgebung)
            zeiger.push_back(eintrag.data());
        zeiger.push_back(nullptr);
        char* argumente[] = {const_cast<char*>(VELMORA_NODE), const_cast<char*>(VELMORA_MCP_SKRIPT), nullptr};
        m_uhr.start();
        const bool gestartet = posix_spawn(&m_pid, VELMORA_NODE, &aktionen, nullptr, argumente, zeiger.data()) == 0;
        posix_spawn_file_actions_destroy(&aktionen);
        ::close(ein[0]);
        ::close(aus[1]);
        m_ein = ein[1];
        m_aus = aus[0];
        if (!gestartet)
            m_pid = -1;
    }

    ~McpServer()
    {
        ::close(m_ein);
        ::close(m_aus);
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    McpServer(const McpServer&) = delete;
    McpServer& operator=(const McpServer&) = delete;

    /// The time from the spawn to the answer to `initialize`, in ms; negative when none came.
    double starten()
    {
        const QJsonObject antwort =
            frage(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2024-11-05"}})");
        return antwort.contains(u"result"_s) ? double(m_uhr.nsecsElapsed()) / 1e6 : -1;
    }

    /// Sends one line and reads the answer's line, blocking on the pipe until it is whole.
    QJsonObject frage(const QByteArray& zeile)
    {
        const QByteArray nachricht = zeile + '\n';
        for (qsizetype geschrieben = 0; geschrieben < nachricht.size();) {
            const ssize_t n = ::write(m_ein, nachricht.constData() + geschrieben, size_t(nachricht.size() - geschrieben));
            if (n <= 0)
                return {};
            geschrieben += n;
        }
        for (;;) {
            if (const qsizetype ende = m_gelesen.indexOf('\n'); ende >= 0) {
                const QJsonObject antwort = QJsonDocument::fromJson(m_gelesen.left(ende)).object();
                m_gelesen.remove(0, ende + 1);
                return antwort;
            }
            char block[65536];
            const ssize_t n = ::read(m_aus, block, sizeof block);
            if (n <= 0)
                return {};
            m_gelesen.append(block, n);
        }
    }

    /// One tool's answer: the `result` of `tools/call`.
    QJsonObject werkzeug(const QString& name, const QJsonObject& argumente = {})
    {
        const QJsonObject anfrage{{u"jsonrpc"_s, u"2.0"_s},
                                  {u"id"_s, 2},
                                  {u"method"_s, u"tools/call"_s},
                                  {u"params"_s, QJsonObject{{u"name"_s, name}, {u"arguments"_s, argumente}}}};
        return frage(QJsonDocument(anfrage).toJson(QJsonDocument::Compact))[u"result"_s].toObject();
    }

    /// The peak resident memory so far, in MB.
    double spitzeMB() const
    {
        QFile status(u"/proc/%1/status"_s.arg(m_pid));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& zeile : status.readAll().split('\n')) {
            if (zeile.startsWith("VmHWM:"))
                return zeile.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        }
        return 0;
    }

private:
    pid_t m_pid = -1;
    int m_ein = -1;
    int m_aus = -1;
    QElapsedTimer m_uhr;
    QByteArray m_gelesen;
};

/// A data folder of its own: `heim()/Nufo` holds the notes file.
struct Ablage {
    QTemporaryDir ordner;
    QString heim() const { return ordner.path(); }
    QString notizen() const { return ordner.filePath(u"Nufo/notizen.json"_s); }
    Ablage() { QDir(ordner.path()).mkpath(u"Nufo"_s); }
};

/// The 1,000 meetings, written once by the program's store into a folder that lives for the run.
const Ablage& meetings()
{
    static const std::unique_ptr<Ablage> ablage = [] {
        auto neu = std::make_unique<Ablage>();
        // ListFile writes into the program's data folder: the one the bench main set, moved here.
        const QByteArray vorher = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(neu->heim()));
        ListFile(u"notizen.json"_s).save(zweiStundenMeetings(1000));
        qputenv("XDG_DATA_HOME", vorher);
        return neu;
    }();
    return *ablage;
}

struct Messung {
    double startMs = 0;
    double startSpitzeMB = 0;
    double antwortMs = 0;
    double spitzeMB = 0;
    QJsonObject ergebnis;
};

/// One request to a fresh server over `heim`, after its start.
Messung einmal(const QString& heim, const QString& werkzeug, const QJsonObject& argumente = {})
{
    McpServer server(heim);
    Messung m;
    m.startMs = server.starten();
    m.startSpitzeMB = server.spitzeMB();
    QElapsedTimer uhr;
    uhr.start();
    m.ergebnis = server.werkzeug(werkzeug, argumente);
    m.antwortMs = double(uhr.nsecsElapsed()) / 1e6;
    m.spitzeMB = server.spitzeMB();
    return m;
}

QString text(const QJsonObject& ergebnis)
{
    return ergebnis[u"content"_s].toArray().first().toObject()[u"text"_s].toString();
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

/// Runs the request each iteration and reports the median times and the highest peaks; `pruefen`
/// says what is wrong with an answer (empty when nothing).
void messen(benchmark::State& state, const QString& heim, const QString& werkzeug, const QJsonObject& argumente,
            const std::function<QString(const QJsonObject&)>& pruefen)
{
    std::vector<double> starts;
    std::vector<double> antworten;
    double spitze = 0;
    double startSpitze = 0;
    for (auto _ : state) {
        const Messung m = einmal(heim, werkzeug, argumente);
        if (m.startMs < 0) {
            state.SkipWithError("der Server hat nicht geantwortet");
            return;
        }
        if (const QString fehler = pruefen(m.ergebnis); !fehler.isEmpty()) {
            state.SkipWithError(fehler.toStdString().c_str());
            return;
        }
        state.SetIterationTime(m.antwortMs / 1e3);
        starts.push_back(m.startMs);
        antworten.push_back(m.antwortMs);
        spitze = std::max(spitze, m.spitzeMB);
        startSpitze = std::max(startSpitze, m.startSpitzeMB);
    }
    state.counters["antwort_ms"] = median(antworten);
    state.counters["antwort_max_ms"] = *std::max_element(antworten.begin(), antworten.end());
    state.counters["spitze_MB"] = spitze;
    state.counters["baseline_start_ms"] = median(starts);
    state.counters["baseline_start_spitze_MB"] = startSpitze;
}

QString sollteListen(const QJsonObject& ergebnis, qsizetype anzahl)
{
    const QJsonArray liste = QJsonDocument::fromJson(text(ergebnis).toUtf8()).array();
    return ergebnis[u"isError"_s].toBool() || liste.size() != anzahl
        ? u"falsche Antwort: "_s + text(ergebnis).left(200)
        : QString();
}

QString sollteAblehnen(const QJsonObject& ergebnis, const QString& satz)
{
    return ergebnis[u"isError"_s].toBool() && text(ergebnis) == satz ? QString()
                                                                      : u"falsche Antwort: "_s + text(ergebnis).left(200);
}

void BM_Auflisten(benchmark::State& state)
{
    const Ablage& ablage = meetings();
    messen(state, ablage.heim(), u"notizen_auflisten"_s, {},
           [](const QJsonObject& e) { return sollteListen(e, 1000); });
    state.counters["datei_MB"] = double(QFileInfo(ablage.notizen()).size()) / 1e6;
}
BENCHMARK(BM_Auflisten)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Suchen(benchmark::State& state)
{
    messen(state, meetings().heim(), u"notizen_suchen"_s, {{u"begriff"_s, u"Quartalsabschluss"_s}},
           [](const QJsonObject& e) { return sollteListen(e, 0); });
}
BENCHMARK(BM_Suchen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Lesen(benchmark::State& state)
{
    // The oldest meeting is the file's last note.
    const QString id = [] {
        const Messung m = einmal(meetings().heim(), u"notizen_auflisten"_s);
        return QJsonDocument::fromJson(text(m.ergebnis).toUtf8()).array().last()[u"id"_s].toString();
    }();
    messen(state, meetings().heim(), u"notiz_lesen"_s, {{u"id"_s, id}}, [](const QJsonObject& e) {
        const QJsonObject notiz = QJsonDocument::fromJson(text(e).toUtf8()).object();
        return notiz[u"mitschrift"_s].toString().size() > 90'000 ? QString() : u"falsche Antwort: "_s + text(e).left(200);
    });
}
BENCHMARK(BM_Lesen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EndloseZeichenkette(benchmark::State& state)
{
    const Ablage ablage;
    {
        QFile datei(ablage.notizen());
        if (!datei.open(QIODevice::WriteOnly)) {
            state.SkipWithError("die Datei ließ sich nicht anlegen");
            return;
        }
        datei.write(R"([{"id": "A", "mitschrift": ")");
        const QByteArray block(1 << 20, 'a');
        for (int i = 0; i < 256; ++i)
            datei.write(block);
        // The rest is a hole: no disk, and NUL bytes should the reader ever come so far.
        datei.resize(qint64(2) << 30);
    }
    const auto abgelehnt = [](const QJsonObject& e) {
        return sollteAblehnen(e, u"Notizen lassen sich nicht lesen: notizen.json ist zu groß."_s);
    };
    if (state.range(0) == 0) {
        messen(state, ablage.heim(), u"notizen_auflisten"_s, {}, abgelehnt);
        state.SetLabel("notizen_auflisten");
    } else {
        messen(state, ablage.heim(), u"notizen_suchen"_s, {{u"begriff"_s, u"a"_s}}, abgelehnt);
        state.SetLabel("notizen_suchen");
    }
}
BENCHMARK(BM_EndloseZeichenkette)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Klammern(benchmark::State& state)
{
    const Ablage ablage;
    {
        QFile datei(ablage.notizen());
        if (!datei.open(QIODevice::WriteOnly) || datei.write(QByteArray(10 << 20, '[')) != 10 << 20) {
            state.SkipWithError("die Datei ließ sich nicht anlegen");
            return;
        }
    }
    messen(state, ablage.heim(), u"notizen_auflisten"_s, {}, [](const QJsonObject& e) {
        return sollteAblehnen(e, u"Notizen lassen sich nicht lesen: notizen.json ist beschädigt."_s);
    });
}
BENCHMARK(BM_Klammern)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
