#pragma once

// The session's types as the views see them: the controller they observe and call, its state; the
// file transcriber its window observes; the meeting note-taker and the calendar with today's meetings;
// the sign-in by e-mail code.
#include "meetings/KalenderWache.h"
#include "meetings/Mitschreiber.h"
#include "recognition/FileTranscriber.h"
#include "session/SessionController.h"
#include "service/AnmeldeAblauf.h"

#include <QtQml/qqml.h>

struct SessionControllerFremd {
    Q_GADGET
    QML_FOREIGN(SessionController)
    QML_NAMED_ELEMENT(SessionController)
    QML_UNCREATABLE("Die Sitzung gehört der Shell.")
};

struct PegelstandFremd {
    Q_GADGET
    QML_FOREIGN(Pegelstand)
    QML_NAMED_ELEMENT(Pegelstand)
    QML_UNCREATABLE("Den Pegel misst die Sitzung.")
};

struct SessionStateFremd {
    Q_GADGET
    QML_FOREIGN(SessionState)
    QML_VALUE_TYPE(sessionState)
    QML_UNCREATABLE("Zustände setzt die Sitzung.")
};

struct ChatMessageFremd {
    Q_GADGET
    QML_FOREIGN(ChatMessage)
    QML_VALUE_TYPE(chatMessage)
    QML_UNCREATABLE("Nachrichten schreibt die Sitzung.")
};

struct AppConfigFremd {
    Q_GADGET
    QML_FOREIGN(AppConfig)
    QML_VALUE_TYPE(appConfig)
};

struct FileTranscriberFremd {
    Q_GADGET
    QML_FOREIGN(FileTranscriber)
    QML_NAMED_ELEMENT(FileTranscriber)
    QML_UNCREATABLE("Den Transkribierer legt die Shell an.")
};

struct MitschreiberFremd {
    Q_GADGET
    QML_FOREIGN(Mitschreiber)
    QML_NAMED_ELEMENT(Mitschreiber)
    QML_UNCREATABLE("Den Mitschreiber legt die Shell an.")
};

struct KalenderWacheFremd {
    Q_GADGET
    QML_FOREIGN(KalenderWache)
    QML_NAMED_ELEMENT(KalenderWache)
    QML_UNCREATABLE("Den Kalender liest die Shell.")
};

struct KalenderTerminFremd {
    Q_GADGET
    QML_FOREIGN(KalenderTermin)
    QML_VALUE_TYPE(kalenderTermin)
    QML_UNCREATABLE("Termine liest der Kalender.")
};

struct AnmeldeAblaufFremd {
    Q_GADGET
    QML_FOREIGN(AnmeldeAblauf)
    QML_NAMED_ELEMENT(AnmeldeAblauf)
};
