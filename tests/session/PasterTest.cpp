// The insertion with the real clipboard of the headless X server, real XTEST keys and a text field
// in another process; the restore rules run on the test clock.
#include "session/Paster.h"

#include "platform/Vordergrund.h"
#include "platform/linux/EigeneTasten.h"
#include "platform/linux/QtZwischenablage.h"
#include "platform/linux/XTestTastensender.h"
#include "support/QtPrinters.h"
#include "support/TestZeitgeber.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

// Xlib's macros (None, Bool, ...) last, after every Qt header; its KeyCode type under another name,
// beside the settings' KeyCode namespace.
#define KeyCode XKeyCode
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef KeyCode

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int grosszuegigMs = 10000;

class FesterFokus : public Fokus
{
public:
    explicit FesterFokus(FocusVerdict urteil)
        : m_urteil(urteil)
    {}
    FocusVerdict urteil() override { return m_urteil; }

private:
    FocusVerdict m_urteil;
};

class FesterVordergrund : public Vordergrund
{
public:
    explicit FesterVordergrund(Anwendung anwendung)
        : m_anwendung(std::move(anwendung))
    {}
    std::optional<Anwendung> vorne() override { return m_anwendung; }
    bool istAktiv(const Anwendung& anwendung) override { return anwendung == m_anwendung; }
    void aktiviere(const Anwendung&) override {}

private:
    Anwendung m_anwendung;
};

/// Records the pastes it is asked for, with the clipboard text at the moment each is sent; with a
/// delay it first waits on the test clock, as the real sender waits for the user's modifiers.
class AufzeichnenderSender : public Tastensender
{
public:
    AufzeichnenderSender(std::shared_ptr<Zeitgeber> zeitgeber, Zeitgeber::Dauer verzoegerung = {})
        : m_zeitgeber(std::move(zeitgeber))
        , m_verzoegerung(verzoegerung)
    {}
    QCoro::Task<void> einfuegen(bool terminal) override
    {
        if (m_verzoegerung > Zeitgeber::Dauer(0))
            co_await m_zeitgeber->schlafe(m_verzoegerung);
        aufrufe.append(terminal ? u"Strg+Umschalt+V"_s : u"Strg+V"_s);
        beimSenden.append(QtZwischenablage().lesen().text.value_or(QString()));
    }
    void enter() override { aufrufe.append(u"Eingabe"_s); }

    QStringList aufrufe;
    QStringList beimSenden;

private:
    std::shared_ptr<Zeitgeber> m_zeitgeber;
    Zeitgeber::Dauer m_verzoegerung;
};

enum class Vorher { text, leer, bild, geheim };

/// Puts what the clipboard holds before an insertion; the text is "alt".
void legeVorher(Vorher vorher)
{
    QClipboard* ablage = QGuiApplication::clipboard();
    switch (vorher) {
    case Vorher::text:
        QtZwischenablage().schreiben(u"alt"_s);
        break;
    case Vorher::leer:
        ablage->clear();
        break;
    case Vorher::bild: {
        QImage bild(4, 4, QImage::Format_RGB32);
        bild.fill(Qt::red);
        ablage->setImage(bild);
        break;
    }
    case Vorher::geheim: {
        auto* daten = new QMimeData;
        daten->setText(u"alt"_s);
        daten->setData(u"x-kde-passwordManagerHint"_s, "secret");
        ablage->setMimeData(daten);
        break;
    }
    }
}

std::optional<QString> ablageText()
{
    return QtZwischenablage().lesen().text;
}

// ---------------------------------------------------------------------------------------------
// The restore rules on the test clock.

enum class Art { einfuegen, fremd, nutzerFuegtEin, pruefe };

/// At `zeit` seconds: insert `text`, let someone else copy `text`, let the user paste, or expect
/// `text` on the clipboard.
struct Schritt {
    double zeit;
    Art art;
    QString text = {};
};

struct RestoreFall {
    const char* name;
    ClipboardRestore modus;
    Vorher vorher;
    FocusVerdict urteil;
    std::vector<Schritt> schritte;
};

void PrintTo(const RestoreFall& fall, std::ostream* out)
{
    *out << fall.name;
}

Schritt ein(double zeit, const QString& text = u"diktat"_s)
{
    return {zeit, Art::einfuegen, text};
}
Schritt fremd(double zeit)
{
    return {zeit, Art::fremd, u"fremd"_s};
}
Schritt nutzer(double zeit)
{
    return {zeit, Art::nutzerFuegtEin};
}
Schritt pruefe(double zeit, const QString& text)
{
    return {zeit, Art::pruefe, text};
}

const auto diktat = u"diktat"_s;
const auto alt = u"alt"_s;

using enum ClipboardRestore;
using enum FocusVerdict;

const std::vector<RestoreFall> restoreFaelle = {
    {"keep", keep, Vorher::text, textTarget, {ein(0), pruefe(0, diktat), pruefe(400, diktat)}},
    {"keep_fremd", keep, Vorher::text, textTarget, {ein(0), fremd(5), pruefe(400, u"fremd"_s)}},
    {"keep_leer", keep, Vorher::leer, textTarget, {ein(0), pruefe(400, diktat)}},

    {"afterPaste_nutzerNach10s",
     afterPaste,
     Vorher::text,
     textTarget,
     {ein(0), nutzer(10), pruefe(10.349, diktat), pruefe(10.35, alt), pruefe(400, alt)}},
    {"afterPaste_ohneNutzerNach180s",
     afterPaste,
     Vorher::text,
     textTarget,
     {ein(0), pruefe(179.99, diktat), pruefe(180, alt)}},
    {"afterPaste_nutzerKopiertZuerst",
     afterPaste,
     Vorher::text,
     textTarget,
     {ein(0), fremd(5), nutzer(10), pruefe(400, u"fremd"_s)}},
    {"afterPaste_fremdOhneNutzer", afterPaste, Vorher::text, textTarget, {ein(0), fremd(5), pruefe(400, u"fremd"_s)}},
    {"afterPaste_leer", afterPaste, Vorher::leer, textTarget, {ein(0), nutzer(10), pruefe(400, diktat)}},
    {"afterPaste_zweimalNutzer",
     afterPaste,
     Vorher::text,
     textTarget,
     {ein(0, u"eins"_s), ein(5, u"zwei"_s), nutzer(10), pruefe(10.35, u"eins"_s), pruefe(400, u"eins"_s)}},
    {"afterPaste_zweimalOhneNutzer",
     afterPaste,
     Vorher::text,
     textTarget,
     {ein(0, u"eins"_s), ein(5, u"zwei"_s), pruefe(180, u"zwei"_s), pruefe(185, u"eins"_s), pruefe(400, u"eins"_s)}},

    {"after30", after30, Vorher::text, textTarget, {ein(0), pruefe(29.99, diktat), pruefe(30, alt)}},
    {"after30_fremd", after30, Vorher::text, textTarget, {ein(0), fremd(10), pruefe(400, u"fremd"_s)}},
    {"after30_leer", after30, Vorher::leer, textTarget, {ein(0), pruefe(400, diktat)}},

    {"immediate", immediate, Vorher::text, textTarget, {ein(0), pruefe(0.99, diktat), pruefe(1, alt)}},
    {"immediate_kopiert", immediate, Vorher::text, notText, {ein(0), pruefe(0.99, diktat), pruefe(1, alt)}},
    {"immediate_fremd", immediate, Vorher::text, textTarget, {ein(0), fremd(0.5), pruefe(400, u"fremd"_s)}},
    {"immediate_leer", immediate, Vorher::leer, textTarget, {ein(0), pruefe(400, diktat)}},
    {"immediate_nurBild", immediate, Vorher::bild, textTarget, {ein(0), pruefe(400, diktat)}},
    {"immediate_geheim", immediate, Vorher::geheim, textTarget, {ein(0), pruefe(400, diktat)}},
    // Each timer acts only while the clipboard shows its own insertion.
    {"immediate_zweimal",
     immediate,
     Vorher::text,
     textTarget,
     {ein(0, u"eins"_s), ein(0.5, u"zwei"_s), pruefe(1.2, u"zwei"_s), pruefe(1.5, u"eins"_s), pruefe(400, u"eins"_s)}},
};

class RestoreTest : public ::testing::TestWithParam<RestoreFall>
{
};

TEST_P(RestoreTest, OldTextComesBackOnlyWhenAndIfItShould)
{
    const RestoreFall& fall = GetParam();
    auto zeitgeber = std::make_shared<TestZeitgeber>();
    auto ablage = std::make_shared<QtZwischenablage>();
    auto sender = std::make_shared<AufzeichnenderSender>(zeitgeber);
    Paster paster(ablage, sender, std::make_shared<FesterFokus>(fall.urteil), nullptr, zeitgeber);
    legeVorher(fall.vorher);

    const auto erwartet = fall.urteil == notText ? Einfuegeergebnis::copied : Einfuegeergebnis::pasted;
    for (const Schritt& schritt : fall.schritte) {
        zeitgeber->vorspulen(Zeitgeber::Dauer(std::llround(schritt.zeit * 1000)) - zeitgeber->jetzt());
        SCOPED_TRACE(testing::Message() << "bei " << schritt.zeit << " s");
        switch (schritt.art) {
        case Art::einfuegen:
            EXPECT_EQ(QCoro::waitFor(paster.insert(schritt.text, fall.modus, true)), erwartet);
            break;
        case Art::fremd:
            QtZwischenablage().schreiben(schritt.text);
            break;
        case Art::nutzerFuegtEin:
            paster.userDidPaste();
            break;
        case Art::pruefe:
            EXPECT_EQ(ablageText(), schritt.text);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, RestoreTest, ::testing::ValuesIn(restoreFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The paste may wait up to a second for the user's modifiers: the restore must not overtake it.
TEST(PasterTest, RestoreCountsFromThePasteNotFromTheCall)
{
    auto zeitgeber = std::make_shared<TestZeitgeber>();
    auto sender = std::make_shared<AufzeichnenderSender>(zeitgeber, 1s);
    Paster paster(std::make_shared<QtZwischenablage>(), sender, nullptr, nullptr, zeitgeber);
    legeVorher(Vorher::text);

    auto einfuegen = paster.insert(diktat, immediate, true);
    zeitgeber->vorspulen(1.0);
    ASSERT_TRUE(einfuegen.isReady());
    EXPECT_EQ(sender->beimSenden, QStringList{diktat});
    zeitgeber->vorspulen(0.99);
    EXPECT_EQ(ablageText(), diktat);
    zeitgeber->vorspulen(0.01);
    EXPECT_EQ(ablageText(), alt);
}

// ---------------------------------------------------------------------------------------------
// Whether and how it pastes.

struct PasteFall {
    const char* name;
    std::optional<FocusVerdict> urteil; ///< none: no focus source
    bool autoPaste;
    std::optional<Anwendung> vorne;
    Einfuegeergebnis ergebnis;
    QStringList aufrufe;
};

void PrintTo(const PasteFall& fall, std::ostream* out)
{
    *out << fall.name;
}

const Anwendung kate{u"Kate"_s, u"org.kde.kate"_s, 1, 1};
const Anwendung gnomeTerminal{u"Terminal"_s, u"org.gnome.Terminal"_s, 2, 2};

const std::vector<PasteFall> pasteFaelle = {
    {"textfeld", textTarget, true, kate, Einfuegeergebnis::pasted, {u"Strg+V"_s}},
    {"unbekannt", unknown, true, std::nullopt, Einfuegeergebnis::pasted, {u"Strg+V"_s}},
    {"ohneFokusquelle", std::nullopt, true, std::nullopt, Einfuegeergebnis::pasted, {u"Strg+V"_s}},
    {"knopf", notText, true, kate, Einfuegeergebnis::copied, {}},
    {"nurKopieren", textTarget, false, kate, Einfuegeergebnis::copied, {}},
    {"terminal", textTarget, true, gnomeTerminal, Einfuegeergebnis::pasted, {u"Strg+Umschalt+V"_s}},
    {"terminalUnbekannt", unknown, true, gnomeTerminal, Einfuegeergebnis::pasted, {u"Strg+Umschalt+V"_s}},
};

class PasteTest : public ::testing::TestWithParam<PasteFall>
{
};

TEST_P(PasteTest, PastesUnlessTheFocusCertainlyTakesNoText)
{
    const PasteFall& fall = GetParam();
    auto zeitgeber = std::make_shared<TestZeitgeber>();
    auto sender = std::make_shared<AufzeichnenderSender>(zeitgeber);
    std::shared_ptr<Fokus> fokus;
    if (fall.urteil)
        fokus = std::make_shared<FesterFokus>(*fall.urteil);
    std::shared_ptr<Vordergrund> vordergrund;
    if (fall.vorne)
        vordergrund = std::make_shared<FesterVordergrund>(*fall.vorne);
    Paster paster(std::make_shared<QtZwischenablage>(), sender, fokus, vordergrund, zeitgeber);
    legeVorher(Vorher::text);

    EXPECT_EQ(paster.focusVerdict(), fall.urteil.value_or(unknown));
    EXPECT_EQ(QCoro::waitFor(paster.insert(u"Grüße"_s, keep, fall.autoPaste)), fall.ergebnis);
    EXPECT_EQ(sender->aufrufe, fall.aufrufe);
    // Whatever became of it, the text is on the clipboard (and was when the paste was sent).
    EXPECT_EQ(ablageText(), u"Grüße"_s);
    for (const QString& text : sender->beimSenden)
        EXPECT_EQ(text, u"Grüße"_s);

    paster.sendeReturn();
    EXPECT_EQ(sender->aufrufe.last(), u"Eingabe"_s);
}

INSTANTIATE_TEST_SUITE_P(Urteile, PasteTest, ::testing::ValuesIn(pasteFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

struct TerminalFall {
    Anwendung anwendung;
    bool terminal;
};

TEST(PasterTest, TerminalsAreToldByDesktopIdOrName)
{
    const std::vector<TerminalFall> faelle = {
        {{u"Terminal"_s, u"org.gnome.Terminal"_s}, true},
        {{u"Konsole"_s, u"org.kde.konsole"_s}, true},
        {{u"Konsole"_s, u"org.kde.konsole.desktop"_s}, true},
        {{u"Console"_s, u"org.gnome.Console"_s}, true},
        {{u"kitty"_s, u"kitty"_s}, true},
        {{u"Alacritty"_s, u"Alacritty"_s}, true},
        {{u"Tilix"_s, u"com.gexperts.Tilix"_s}, true},
        {{u"Foot"_s, u"foot"_s}, true},
        {{u"WezTerm"_s, u"org.wezfurlong.wezterm"_s}, true},
        {{u"XTerm"_s, u"xterm"_s}, true},
        {{u"Xfce-Terminal"_s, u"xfce4-terminal"_s}, true},
        {{u"Terminator"_s, u"terminator"_s}, true},
        {{u"Mein TERMinal"_s, {}}, true},
        {{u"Kate"_s, u"org.kde.kate"_s}, false},
        {{u"Firefox"_s, u"firefox-esr"_s}, false},
        {{u"GNOME Text Editor"_s, u"org.gnome.TextEditor"_s}, false},
        {{u"Stacer"_s, u"stacer"_s}, false},
        {{}, false},
    };
    for (const TerminalFall& fall : faelle)
        EXPECT_EQ(istTerminal(fall.anwendung), fall.terminal) << fall.anwendung.bundleId.toStdString();
}

// ---------------------------------------------------------------------------------------------
// The settings programs, found in a PATH of stand-ins that write down how they were called.

struct EinstellungsFall {
    const char* name;
    bool mikrofon;
    QStringList vorhanden;
    QStringList aufruf; ///< empty: nothing started
};

void PrintTo(const EinstellungsFall& fall, std::ostream* out)
{
    *out << fall.name;
}

const std::vector<EinstellungsFall> einstellungsFaelle = {
    {"mikrofon_gnome",
     true,
     {u"gnome-control-center"_s, u"systemsettings"_s, u"pavucontrol"_s},
     {u"gnome-control-center"_s, u"sound"_s}},
    {"mikrofon_kde", true, {u"systemsettings"_s, u"pavucontrol"_s}, {u"systemsettings"_s, u"kcm_pulseaudio"_s}},
    {"mikrofon_pavucontrol", true, {u"pavucontrol"_s}, {u"pavucontrol"_s, u"--tab=4"_s}},
    {"mikrofon_nichts", true, {}, {}},
    {"barrierefreiheit_gnome",
     false,
     {u"gnome-control-center"_s, u"systemsettings"_s},
     {u"gnome-control-center"_s, u"universal-access"_s}},
    {"barrierefreiheit_kde", false, {u"systemsettings"_s}, {u"systemsettings"_s, u"kcm_access"_s}},
    {"barrierefreiheit_nurPavucontrol", false, {u"pavucontrol"_s}, {}},
};

class EinstellungenTest : public ::testing::TestWithParam<EinstellungsFall>
{
};

TEST_P(EinstellungenTest, StartsTheFirstInstalledSettingsProgram)
{
    const EinstellungsFall& fall = GetParam();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString protokoll = ordner.filePath(u"aufruf"_s);
    for (const QString& programm : fall.vorhanden) {
        QFile datei(ordner.filePath(programm));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(
            "#!/bin/sh\nPATH=/usr/bin:/bin\n{ basename \"$0\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.tmp\"\n"
            "mv \"$0.tmp\" '"
            + protokoll.toUtf8() + "'\n");
        datei.close();
        datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(ordner.path()));
    Paster paster(std::make_shared<QtZwischenablage>(), nullptr, nullptr, nullptr, std::make_shared<TestZeitgeber>());
    const bool gestartet = fall.mikrofon ? paster.openMicrophoneSettings() : paster.openAccessibilitySettings();
    qputenv("PATH", pfad);

    EXPECT_EQ(gestartet, !fall.aufruf.isEmpty());
    if (fall.aufruf.isEmpty())
        return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(protokoll); }, grosszuegigMs));
    QFile datei(protokoll);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts), fall.aufruf);
}

INSTANTIATE_TEST_SUITE_P(Programme, EinstellungenTest, ::testing::ValuesIn(einstellungsFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Real keys into a text field of another process.

/// velmora-testfenster, focused, with every line it prints.
class Testfenster
{
public:
    Testfenster()
    {
        QObject::connect(&m_prozess, &QProcess::readyReadStandardOutput, &m_prozess, [this] {
            while (m_prozess.canReadLine())
                zeilen.append(QString::fromUtf8(m_prozess.readLine()).chopped(1));
        });
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStringLiteral(VELMORA_TESTFENSTER), {});
    }
    ~Testfenster()
    {
        m_prozess.kill();
        m_prozess.waitForFinished();
    }

    /// Waits for the window and gives it the keyboard focus, as a click of the user would.
    bool bereit(Display* display)
    {
        if (!warteAuf([](const QString& zeile) { return zeile.startsWith(u"bereit "_s); }))
            return false;
        const Window fenster = zeilen.first().mid(7).toULong();
        const bool sichtbar = QTest::qWaitFor(
            [&] {
                XWindowAttributes attribute;
                return XGetWindowAttributes(display, fenster, &attribute) && attribute.map_state == IsViewable;
            },
            grosszuegigMs);
        if (!sichtbar)
            return false;
        XSetInputFocus(display, fenster, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
        return true;
    }

    bool warteAuf(const std::function<bool(const QString&)>& passt)
    {
        return QTest::qWaitFor([&] { return std::any_of(zeilen.cbegin(), zeilen.cend(), passt); }, grosszuegigMs);
    }
    bool warteAuf(const QString& zeile)
    {
        return warteAuf([&](const QString& z) { return z == zeile; });
    }
    /// The keys the window received, as Qt key numbers.
    QStringList tasten() const
    {
        QStringList tasten;
        for (const QString& zeile : zeilen)
            if (zeile.startsWith(u"taste "_s))
                tasten.append(zeile.mid(6));
        return tasten;
    }

    QStringList zeilen;

private:
    QProcess m_prozess;
};

QString taste(Qt::Key key)
{
    return QString::number(int(key));
}

/// The test's own connection, for the keys "the user" presses.
class Nutzertasten
{
public:
    Nutzertasten()
        : display(XOpenDisplay(nullptr))
    {}
    ~Nutzertasten()
    {
        for (const KeySym symbol : m_gehalten)
            sende(symbol, false);
        if (display)
            XCloseDisplay(display);
    }
    void druecke(KeySym symbol)
    {
        m_gehalten.push_back(symbol);
        sende(symbol, true);
    }
    void loslassen(KeySym symbol)
    {
        std::erase(m_gehalten, symbol);
        sende(symbol, false);
    }
    void tippe(KeySym modifikator, KeySym symbol)
    {
        druecke(modifikator);
        druecke(symbol);
        loslassen(symbol);
        loslassen(modifikator);
    }

    Display* display;

private:
    void sende(KeySym symbol, bool druck)
    {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), druck, CurrentTime);
        XSync(display, False);
    }
    std::vector<KeySym> m_gehalten;
};

class FensterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(nutzer.display, nullptr);
        ASSERT_TRUE(sender->verbunden());
        ASSERT_TRUE(fenster.bereit(nutzer.display));
    }

    Paster paster(std::shared_ptr<Vordergrund> vordergrund = nullptr)
    {
        return Paster(ablage, sender, std::make_shared<FesterFokus>(textTarget), std::move(vordergrund), zeitgeber);
    }

    Nutzertasten nutzer;
    Testfenster fenster;
    std::shared_ptr<TestZeitgeber> zeitgeber = std::make_shared<TestZeitgeber>();
    std::shared_ptr<QtZwischenablage> ablage = std::make_shared<QtZwischenablage>();
    std::shared_ptr<XTestTastensender> sender = std::make_shared<XTestTastensender>(zeitgeber);
};

TEST_F(FensterTest, PastesIntoTheFocusedFieldOfAnotherApplication)
{
    legeVorher(Vorher::text);
    auto einfueger = paster(std::make_shared<FesterVordergrund>(kate));

    EXPECT_EQ(QCoro::waitFor(einfueger.insert(u"Grüße aus „Velmora“"_s, afterPaste, true)), Einfuegeergebnis::pasted);
    EXPECT_TRUE(fenster.warteAuf(u"text Grüße aus „Velmora“"_s));
    EXPECT_FALSE(fenster.tasten().contains(taste(Qt::Key_Shift)));

    einfueger.sendeReturn();
    EXPECT_TRUE(fenster.warteAuf(u"taste "_s + taste(Qt::Key_Return)));
}

TEST_F(FensterTest, TerminalsGetControlShiftV)
{
    auto einfueger = paster(std::make_shared<FesterVordergrund>(gnomeTerminal));

    EXPECT_EQ(QCoro::waitFor(einfueger.insert(diktat, keep, true)), Einfuegeergebnis::pasted);
    ASSERT_TRUE(fenster.warteAuf(u"taste "_s + taste(Qt::Key_V)));
    EXPECT_EQ(fenster.tasten(), (QStringList{taste(Qt::Key_Control), taste(Qt::Key_Shift), taste(Qt::Key_V)}));
}

// Another application takes the clipboard after the insertion: the restore leaves it alone.
TEST_F(FensterTest, ACopyInAnotherApplicationCancelsTheRestore)
{
    legeVorher(Vorher::text);
    auto einfueger = paster();
    EXPECT_EQ(QCoro::waitFor(einfueger.insert(diktat, immediate, true)), Einfuegeergebnis::pasted);
    ASSERT_TRUE(fenster.warteAuf(u"text diktat"_s));

    const qint64 vorDerKopie = ablage->aenderungen();
    nutzer.tippe(XK_Control_L, XK_a);
    nutzer.tippe(XK_Control_L, XK_c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QGuiApplication::clipboard()->ownsClipboard(); }, grosszuegigMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ablage->aenderungen() != vorDerKopie; }, grosszuegigMs));

    zeitgeber->vorspulen(400.0);
    EXPECT_FALSE(QGuiApplication::clipboard()->ownsClipboard());
    EXPECT_EQ(ablageText(), diktat);
}

struct ModifikatorFall {
    const char* name;
    std::optional<double> loslassenNach; ///< none: held on
};

void PrintTo(const ModifikatorFall& fall, std::ostream* out)
{
    *out << fall.name;
}

class ModifikatorTest : public FensterTest, public ::testing::WithParamInterface<ModifikatorFall>
{
};

// The user's Shift would turn Ctrl+V into another shortcut: the paste waits for it, a second at most.
TEST_P(ModifikatorTest, PasteWaitsForTheUsersModifiers)
{
    const ModifikatorFall& fall = GetParam();
    const std::array codes = {XKeysymToKeycode(nutzer.display, XK_Control_L), XKeysymToKeycode(nutzer.display, XK_v)};
    for (const unsigned int code : codes)
        while (eigeneTasten::istEigene(code, true)) {
        }
    QtZwischenablage().schreiben(diktat);
    nutzer.druecke(XK_Shift_L);

    auto einfuegen = sender->einfuegen(false);
    const double ende = fall.loslassenNach.value_or(1.0);
    zeitgeber->vorspulen(ende - 0.02);
    EXPECT_FALSE(einfuegen.isReady());
    zeitgeber->vorspulen(0.02);
    if (fall.loslassenNach)
        nutzer.loslassen(XK_Shift_L);
    zeitgeber->vorspulen(0.03);
    EXPECT_TRUE(einfuegen.isReady());
    if (!fall.loslassenNach)
        return;

    ASSERT_TRUE(fenster.warteAuf(u"text diktat"_s));
    // Each key was noted as the program's own, press and release.
    for (const unsigned int code : codes) {
        EXPECT_TRUE(eigeneTasten::istEigene(code, true));
        EXPECT_TRUE(eigeneTasten::istEigene(code, true));
        EXPECT_FALSE(eigeneTasten::istEigene(code, true));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ModifikatorTest,
                         ::testing::Values(ModifikatorFall{"losgelassen", 0.5},
                                           ModifikatorFall{"gehalten", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
