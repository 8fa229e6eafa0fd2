#pragma once

// Screenshots of the views for a person to look at: drawn at twice the size, as on a high-density
// screen, into the folder $VELMORA_BILDER names, or the build's "bilder" folder. Programs that grab
// their own X server's screen define VELMORA_BILDER_WIE_DER_SCHIRM and keep the screen's density.
#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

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

} // namespace bilder
