#pragma once

// The program's windows as a person uses them, under a window manager (openbox, on an X server of
// the test's own): the real program in a home of the test's, its buttons, fields and labels found
// as a screen reader finds them, pressed with the pointer or the keyboard from another process.
#include "LaufendesVelmora.h"
#include "Vorleser.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>
#include <optional>

class FensterStrasse : public ::testing::Test
{
protected:
    // The program's windows by their sizes.
    static inline const QSize hubGroesse{1080, 700};
    static inline const QSize einrichtungsGroesse{760, 620};
    static inline const QSize einstellungsGroesse{900, 640};
    static inline const QSize transkriptionsGroesse{560, 460};
    static inline const QSize notizGroesse{620, 560};
    static inline const QSize zettelGroesse{420, 380};

    /// The settings of a user who finished the setup, without sounds or the login item.
    static QJsonObject eingerichtet()
    {
        return {{QStringLiteral("onboardingDone"), true},
                {QStringLiteral("language"), QStringLiteral("de")},
                {QStringLiteral("playSounds"), false},
                {QStringLiteral("duckAudio"), QStringLiteral("off")},
                {QStringLiteral("launchAtLogin"), false}};
    }

    /// Starts the program with `optionen` and the screen reader's view of it; true once its first
    /// window is up.
    bool starte(LaufendesVelmora::Optionen optionen)
    {
        optionen.vorleser = true;
        velmora = std::make_unique<LaufendesVelmora>(optionen);
        if (velmora->vorleserbus().isEmpty())
            return false;
        vorleser = std::make_unique<Vorleser>(velmora->vorleserbus());
        return QTest::qWaitFor([this] { return !velmora->sichtbareFenster().isEmpty(); }, 60000);
    }

    /// What the screen reader sees, one element a line, for a failure's message.
    std::string baum() const
    {
        QString zeilen;
        for (const Vorleser::Element& e : vorleser->sichtbare())
            zeilen += e.rolle + QStringLiteral(" «") + e.name + QStringLiteral("» ") + QString::number(e.ort.x())
                      + u',' + QString::number(e.ort.y()) + u' ' + QString::number(e.ort.width()) + u'x'
                      + QString::number(e.ort.height()) + u'\n';
        return zeilen.toStdString();
    }

    /// The element of `rolle` named `name` once it shows and holds still.
    std::optional<Vorleser::Element> warteAuf(const QString& rolle, const QString& name, int ms = 60000) const
    {
        return vorleser->warteAuf(rolle, name, ms);
    }
    /// Whether an element of `rolle` named `name` shows now.
    bool zeigt(const QString& rolle, const QString& name) const
    {
        for (const Vorleser::Element& e : vorleser->sichtbare())
            if (e.rolle == rolle && e.name == name && !e.ort.isEmpty())
                return true;
        return false;
    }

    /// Clicks the element of `rolle` named `name` with the pointer; half a second after the click
    /// before, as a user's (a second press at about the same place within the double-click time is
    /// no click).
    void klicke(const QString& rolle, const QString& name)
    {
        const auto element = warteAuf(rolle, name);
        ASSERT_TRUE(element) << name.toStdString() << "\n" << baum();
        klicke(*element);
    }
    /// Clicks an element found before, half a second after the click before at the latest.
    void klicke(const Vorleser::Element& element)
    {
        const qint64 warten = 500 - m_letzterKlick.elapsed();
        if (m_letzterKlick.isValid() && warten > 0)
            QTest::qWait(int(warten));
        LaufendesVelmora::zeigerKlick(element.ort.center());
        m_letzterKlick.start();
    }
    void klicke(const QString& knopf) { klicke(QStringLiteral("push button"), knopf); }

    /// Keys from another process, as the user types them (see velmora-xtest-tasten).
    static void tasten(const QStringList& schritte)
    {
        EXPECT_EQ(QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN), schritte), 0) << schritte.join(u' ').toStdString();
    }
    static void taste(const QString& name) { tasten({QStringLiteral("tippe"), name}); }
    /// Text typed as the user types it, through the window that has the keyboard.
    static void tippe(const QString& text)
    {
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                                  QStringLiteral("20"), text}),
                  0);
    }

    /// The program's mapped window of exactly this size.
    std::optional<QRect> fenster(QSize groesse) const
    {
        for (const QRect& r : velmora->sichtbareFenster())
            if (r.size() == groesse)
                return r;
        return std::nullopt;
    }

    TempHome home;
    std::unique_ptr<LaufendesVelmora> velmora;
    std::unique_ptr<Vorleser> vorleser;
    QElapsedTimer m_letzterKlick;
};
