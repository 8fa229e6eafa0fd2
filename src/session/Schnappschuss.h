#pragma once

#include "core/Config.h"
#include "recognition/Cleaner.h"
#include "session/SessionController.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class DataStore;
class LokaleErkennung;
class StreamingTranskription;

/// What a take carries through its processing, fixed at the hand-over.
struct SessionController::Schnappschuss {
    AppConfig config;
    std::shared_ptr<DataStore> eigenerStore; ///< a store of our own when the session has none
    std::optional<Cleaner> cleaner;
    QString datei; ///< the recording where it is now
    double sekunden = 0;
    QUuid id = QUuid::createUuid();
    QString appName;
    QString bundleId;
    bool moved = false;
    QString dateiname;
    SessionMode mode = SessionMode::dictate;
    std::shared_ptr<LokaleErkennung> lokal;
    std::shared_ptr<StreamingTranskription> strom;
    std::shared_ptr<Sofortsignal> signal;
    qint64 nummer = 0;

    /// The file name a history item names: set only for a kept recording.
    QString audioFile() const { return moved ? dateiname : QString(); }
};
