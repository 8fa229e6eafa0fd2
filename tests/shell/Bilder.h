#pragma once

// Screenshots of the views for a person to look at: drawn at twice the size, as on a high-density
// screen, into the folder $VELMORA_BILDER names, or the build's "bilder" folder. Programs that grab
// their own X server's screen define VELMORA_BILDER_WIE_DER_SCHIRM and keep the screen's density.
#include <QDir>
#include <QImage>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace bilder {

#ifndef VELMORA_BILDER_WIE_DER_SCHIRM
/// Read when the application starts, so it is set before.
[[maybe_unused]] inline const bool doppelt = qputenv("QT_SCALE_FACTOR", "2");
#endif

inline QString ordner()
{
    const QString gesetzt = qEnvironmentVariable("VELMORA_BILDER");
    return gesetzt.isEmpty() ? QStringLiteral(VELMORA_BILDER_STANDARD) : gesetzt;
}

/// Saves `bild` as "<name>.png" in the folder; a failure fails the test.
inline void speichere(const QImage& bild, const QString& name)
{
    const QString datei = QDir(ordner()).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
}

/// What `nimm` draws once it has come to rest: the same picture 50 ms later (a view's own animations
/// run on the wall clock). Null when it does not come to rest within 60 s.
inline QImage ruhig(const std::function<QImage()>& nimm)
{
    QImage bild = nimm();
    const bool ruht = QTest::qWaitFor(
        [&] {
            QTest::qWait(50);
            QImage neu = nimm();
            const bool gleich = neu == bild;
            bild = std::move(neu);
            return gleich;
        },
        60000);
    return ruht ? bild : QImage();
}

} // namespace bilder
