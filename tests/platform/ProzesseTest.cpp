// The user's processes, read from the real /proc.
#include "platform/linux/ProcProzesse.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::optional<Prozess> finde(ProcProzesse& prozesse, qint64 pid)
{
    for (const Prozess& p : prozesse.laufende()) {
        if (p.pid == pid)
            return p;
    }
    return std::nullopt;
}

TEST(ProcProzesse, NamesTheUsersProcessesByTheNameTheyWereStartedByAndByTheirProgramUntilTheyEnd)
{
    // A call app's name through a link to another program: the command name is the link's, the
    // executable the program's.
    const QTemporaryDir ordner;
    const QString zoom = ordner.path() + u"/zoom"_s;
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable(u"sleep"_s), zoom));
    QProcess schlaf;
    schlaf.start(zoom, {u"300"_s});
    ASSERT_TRUE(schlaf.waitForStarted());
    const qint64 pid = schlaf.processId();
    // The same program, run by another user (who may not enter our temporary folder).
    QProcess fremd;
    fremd.setChildProcessModifier([] {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(1);
    });
    fremd.start(QStandardPaths::findExecutable(u"sleep"_s), {u"300"_s});
    ASSERT_TRUE(fremd.waitForStarted());
    ASSERT_NE(geteuid(), 65534u);

    ProcProzesse prozesse;
    EXPECT_EQ(finde(prozesse, pid), (Prozess{pid, u"zoom"_s, u"sleep"_s}));
    EXPECT_EQ(finde(prozesse, fremd.processId()), std::nullopt);
    EXPECT_EQ(fremd.state(), QProcess::Running);
    const auto selbst = finde(prozesse, QCoreApplication::applicationPid());
    ASSERT_TRUE(selbst);
    EXPECT_EQ(selbst->programm, QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    schlaf.kill();
    ASSERT_TRUE(schlaf.waitForFinished());
    EXPECT_EQ(finde(prozesse, pid), std::nullopt);
    fremd.kill();
    fremd.waitForFinished();
}

} // namespace
