#include "platform/linux/X11Vordergrund.h"

#include "platform/linux/X11Eigenschaften.h"

#include <QDirIterator>
#include <QSet>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace {

// --- desktop entries ---

struct Datei {
    QString id;
    QString name; ///< file name without ".desktop"
    QHash<QString, QString> werte;
};

QString entschluessle(const QString& wert)
{
    QString ergebnis;
    ergebnis.reserve(wert.size());
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const QChar c = wert.at(i);
        if (c != u'\\' || i + 1 == wert.size()) {
            ergebnis += c;
            continue;
        }
        switch (wert.at(++i).unicode()) {
        case u's':
            ergebnis += u' ';
            break;
        case u'n':
            ergebnis += u'\n';
            break;
        case u't':
            ergebnis += u'\t';
            break;
        case u'r':
            ergebnis += u'\r';
            break;
        default:
            ergebnis += wert.at(i);
        }
    }
    return ergebnis;
}

/// Every usable desktop entry in order of precedence; an id found in an earlier folder hides later ones.
std::vector<Datei> leseDateien(const QStringList& datenOrdner)
{
    std::vector<Datei> dateien;
    QSet<QString> gesehen;
    for (const QString& ordner : datenOrdner) {
        const QDir basis(ordner + QStringLiteral("/applications"));
        if (!basis.exists())
            continue;
        QStringList pfade;
        QDirIterator it(basis.path(), {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext())
            pfade << basis.relativeFilePath(it.next());
        pfade.sort();
        for (const QString& pfad : pfade) {
            QString id = pfad.chopped(8);
            id.replace(u'/', u'-');
            if (gesehen.contains(id))
                continue;
            gesehen.insert(id);
            auto werte = leseEintragsgruppe(basis.filePath(pfad));
            if (werte.value(QStringLiteral("Hidden")) == u"true")
                continue;
            const QString typ = werte.value(QStringLiteral("Type"), QStringLiteral("Application"));
            if (typ != u"Application")
                continue;
            dateien.push_back({id, pfad.section(u'/', -1).chopped(8), std::move(werte)});
        }
    }
    return dateien;
}

bool gleich(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QHash<QString, QString> leseEintragsgruppe(const QString& pfad)
{
    QHash<QString, QString> werte;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return werte;
    bool inGruppe = false;
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'#'))
            continue;
        if (zeile.startsWith(u'[')) {
            if (inGruppe)
                break;
            inGruppe = zeile == u"[Desktop Entry]";
            continue;
        }
        const qsizetype gleich = zeile.indexOf(u'=');
        if (!inGruppe || gleich <= 0)
            continue;
        const QString schluessel = zeile.left(gleich).trimmed();
        if (!werte.contains(schluessel))
            werte.insert(schluessel, entschluessle(zeile.mid(gleich + 1).trimmed()));
    }
    return werte;
}

QStringList xdgDatenOrdner()
{
    QStringList ordner;
    QString heim = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(heim))
        heim = QDir::homePath() + QStringLiteral("/.local/share");
    ordner << heim;
    QString weitere = qEnvironmentVariable("XDG_DATA_DIRS");
    if (weitere.isEmpty())
        weitere = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& o : weitere.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(o))
            ordner << o;
    }
    ordner.removeDuplicates();
    return ordner;
}

std::optional<DesktopEintrag> findeDesktopEintrag(const QString& instanz, const QString& klasse,
                                                  const QStringList& datenOrdner)
{
    if (instanz.isEmpty() && klasse.isEmpty())
        return std::nullopt;
    const auto dateien = leseDateien(datenOrdner);
    const auto passt = [&](const QString& wert) { return gleich(wert, klasse) || gleich(wert, instanz); };
    QString (*const merkmale[])(const Datei&) = {
        [](const Datei& d) { return d.werte.value(QStringLiteral("StartupWMClass")); },
        [](const Datei& d) { return d.name; },
        // "org.kde.kate" for the class "kate"
        [](const Datei& d) { return d.name.contains(u'.') ? d.name.section(u'.', -1) : QString(); },
    };
    for (const auto& merkmal : merkmale) {
        const auto treffer =
            std::find_if(dateien.begin(), dateien.end(), [&](const Datei& d) { return passt(merkmal(d)); });
        if (treffer == dateien.end())
            continue;
        QString name = treffer->werte.value(QStringLiteral("Name[de]"));
        if (name.isEmpty())
            name = treffer->werte.value(QStringLiteral("Name"));
        return DesktopEintrag{treffer->id, name};
    }
    return std::nullopt;
}

struct X11Vordergrund::Verbindung {
    Display* display = nullptr;
    Window wurzel = None;
    Atom aktivesFenster = None;
    Atom pid = None;
    Atom wmZustand = None;

    Verbindung()
    {
        display = XOpenDisplay(nullptr);
        if (!display)
            return;
        wurzel = DefaultRootWindow(display);
        aktivesFenster = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        pid = XInternAtom(display, "_NET_WM_PID", False);
        wmZustand = XInternAtom(display, "WM_STATE", False);
    }
    ~Verbindung()
    {
        if (display)
            XCloseDisplay(display);
    }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    bool hat(Window fenster, Atom eigenschaft) const
    {
        const auto gelesen = x11::lies(display, fenster, eigenschaft, AnyPropertyType, 0);
        return gelesen && gelesen->typ != None;
    }

    /// The top-level client window of `fenster`: itself or the nearest ancestor with WM_CLASS or WM_STATE.
    Window clientFenster(Window fenster) const
    {
        for (int tiefe = 0; fenster != None && fenster != wurzel && tiefe < 32; ++tiefe) {
            if (hat(fenster, XA_WM_CLASS) || hat(fenster, wmZustand))
                return fenster;
            Window w = None, eltern = None;
            Window* kinder = nullptr;
            unsigned int anzahl = 0;
            if (!XQueryTree(display, fenster, &w, &eltern, &kinder, &anzahl))
                return None;
            if (kinder)
                XFree(kinder);
            fenster = eltern;
        }
        return None;
    }

    /// The active window: the window manager's word, else (where no window manager keeps it) the
    /// window with the input focus. With a window manager, no active window means none: the focus
    /// then rests on the root or on the manager's own windows, which are no application.
    Window aktiv() const
    {
        x11::Fehlerfalle falle(display);
        if (const Window w = x11::fensterIn(display, wurzel, aktivesFenster); w != None) {
            // A window manager may leave a closed window there until the next one is active.
            XWindowAttributes merkmale;
            return XGetWindowAttributes(display, w, &merkmale) != 0 ? w : None;
        }
        if (wmAktiviert())
            return None;
        Window fokus = None;
        int zurueck = 0;
        XGetInputFocus(display, &fokus, &zurueck);
        if (fokus == None || fokus == PointerRoot)
            return None;
        const Window w = clientFenster(fokus);
        return falle.gefangen() ? None : w;
    }

    /// True when a running window manager activates windows on request.
    bool wmAktiviert() const { return x11::wmUnterstuetzt(display, aktivesFenster); }
};

X11Vordergrund::X11Vordergrund()
    : m_verbindung(std::make_unique<Verbindung>())
{}

X11Vordergrund::~X11Vordergrund() = default;

std::optional<Anwendung> X11Vordergrund::vorne()
{
    if (!m_verbindung->display)
        return std::nullopt;
    const Window fenster = m_verbindung->aktiv();
    if (fenster == None)
        return std::nullopt;

    Anwendung anwendung;
    anwendung.fenster = fenster;
    QString instanz, klasse;
    {
        x11::Fehlerfalle falle(m_verbindung->display);
        XClassHint hinweis{};
        if (XGetClassHint(m_verbindung->display, fenster, &hinweis)) {
            instanz = QString::fromLocal8Bit(hinweis.res_name);
            klasse = QString::fromLocal8Bit(hinweis.res_class);
            XFree(hinweis.res_name);
            XFree(hinweis.res_class);
        }
        const auto pid = x11::werte(m_verbindung->display, fenster, m_verbindung->pid, XA_CARDINAL);
        if (!pid.empty())
            anwendung.pid = static_cast<qint64>(pid.front());
        if (falle.gefangen())
            return std::nullopt; // the window went away meanwhile
    }

    const auto gefunden = eintrag(instanz, klasse);
    anwendung.bundleId = gefunden ? gefunden->id : QString();
    anwendung.name = gefunden && !gefunden->name.isEmpty() ? gefunden->name : klasse;
    return anwendung;
}

bool X11Vordergrund::istAktiv(const Anwendung& anwendung)
{
    return m_verbindung->display && anwendung.fenster != 0 && m_verbindung->aktiv() == anwendung.fenster;
}

void X11Vordergrund::aktiviere(const Anwendung& anwendung)
{
    Display* display = m_verbindung->display;
    if (!display || anwendung.fenster == 0)
        return;
    const auto fenster = static_cast<Window>(anwendung.fenster);
    x11::Fehlerfalle falle(display);
    if (m_verbindung->wmAktiviert()) {
        XEvent ereignis{};
        ereignis.xclient.type = ClientMessage;
        ereignis.xclient.window = fenster;
        ereignis.xclient.message_type = m_verbindung->aktivesFenster;
        ereignis.xclient.format = 32;
        ereignis.xclient.data.l[0] = 2; // a request on the user's behalf
        ereignis.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, m_verbindung->wurzel, False, SubstructureRedirectMask | SubstructureNotifyMask, &ereignis);
    } else {
        XRaiseWindow(display, fenster);
        XSetInputFocus(display, fenster, RevertToParent, CurrentTime);
    }
    // The trap's sync sends the requests; a window that is gone is a caught error, nothing more.
}

std::optional<DesktopEintrag> X11Vordergrund::eintrag(const QString& instanz, const QString& klasse)
{
    const QString schluessel = klasse + u'\n' + instanz;
    const auto it = m_eintraege.constFind(schluessel);
    if (it != m_eintraege.constEnd())
        return *it;
    return *m_eintraege.insert(schluessel, findeDesktopEintrag(instanz, klasse, xdgDatenOrdner()));
}
