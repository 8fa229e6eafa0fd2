#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

/// One running program per user session: the first start takes the program's name on the session
/// bus; a later start asks it to open its window again, to transcribe files, or to quit, and ends.
/// A later start waits for the running program as long as a program just starting (or many starts
/// at once) may take, and asks again while the name has an owner that could not take the call yet.
/// The running program answers at once and acts on the call right after. Main thread.
class Einzelinstanz : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.velmora.Velmora")
public:
    static constexpr const char* dienst = "io.velmora.Velmora";

    /// True when this process now holds the name, or when there is no session bus to ask (then
    /// every start runs). False when another start of the program holds it.
    bool uebernehmen();
    /// Whether a start of the program holds the name now.
    static bool laeuftNoch();
    /// Lets go of the name, so a new start of the program (after an update) can take it.
    void freigeben();
    /// Asks the running program to open its window again; false when none answered.
    static bool weckeLaufende();
    /// Asks the running program to quit; false when none answered.
    static bool beendeLaufende();
    /// Sends file addresses to the running program to be transcribed: empty when it took one, else
    /// its answer (what is wrong with the files) or why none came.
    static QString sendeDateien(const QStringList& adressen);
    /// Hands a later start's arguments (the program first) with their switches to the running
    /// program; false when none answered.
    static bool sendeSchalter(const QStringList& argumente);

    /// Called when a later start asked to open the window again.
    std::function<void()> wiederGeoeffnet;
    /// Called when a later start asked the program to quit.
    std::function<void()> beenden;
    /// Called with the file addresses a later start sent; the sentence that refuses them, or empty
    /// when a file is being transcribed.
    std::function<QString(const QStringList& adressen)> dateienErhalten;
    /// Called with the arguments of a later start that gave switches.
    std::function<void(const QStringList& argumente)> schalterErhalten;

    /// The program that takes this one's place once it has ended (an update's new build); empty
    /// when none. The program's last step starts it, after letting go of the name.
    QString nachfolger;

public Q_SLOTS:
    /// The bus methods a later start calls.
    Q_SCRIPTABLE void Reopen();
    Q_SCRIPTABLE void Quit();
    /// Opens the file-transcription window on the first of the files; a D-Bus error when there is none.
    Q_SCRIPTABLE void TranscribeFiles(const QStringList& adressen);
    /// Acts on the command-line switches of a later start, as at a launch with them.
    Q_SCRIPTABLE void RunSwitches(const QStringList& argumente);
};
