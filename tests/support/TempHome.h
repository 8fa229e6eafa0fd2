#pragma once

#include "support/QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

/// A fresh home for one test: XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and TMPDIR point into a
/// temporary folder that is removed afterwards, so the stores start from nothing and touch nothing else.
/// The previous values come back when it goes.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    /// The folder the data folder "Nufo" and the old "Drovanta" live in.
    QString dataHome() const;
    /// The folder the user-defaults file lives in (XDG_CONFIG_HOME).
    QString configHome() const;
    /// A path inside the data folder (which the stores create on first use).
    QString data(const QString& relative = {}) const;

    static void write(const QString& path, const QByteArray& bytes);
    static QByteArray read(const QString& path);
    /// POSIX permission bits of a file or folder (0600, 0700, ...).
    static int mode(const QString& path);

private:
    QTemporaryDir m_dir;
    std::map<QByteArray, std::optional<QByteArray>> m_saved;
};

/// One TempHome for a whole test program's run, for programs whose views read the program's one
/// user-defaults file: `[[maybe_unused]] const auto* heim =
/// ::testing::AddGlobalTestEnvironment(new TempHomeFuerDenLauf);`
class TempHomeFuerDenLauf : public ::testing::Environment
{
public:
    void SetUp() override { m_heim = std::make_unique<TempHome>(); }
    void TearDown() override { m_heim.reset(); }

private:
    std::unique_ptr<TempHome> m_heim;
};
