// Draws the program's mark as the launcher's icon, in the icon theme's folder layout:
//   velmora-symbolbilder <ordner> <groesse>...
// writes <ordner>/<n>x<n>/apps/velmora.png for every size n given. Run by the build.
#include "shell/NufoMark.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("velmora-symbolbilder <ordner> <groesse>...\n", stderr);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int n = QByteArray(argv[i]).toInt();
        if (n <= 0)
            return 2;
        QImage bild(n, n, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter maler(&bild);
            // The orb fills nine tenths of the icon: the mark's space is half again as large, centred.
            const qreal raum = 1.5 * n;
            maler.translate(-(raum - n) / 2, -(raum - n) / 2);
            NufoMark::malen(maler, QSizeF(raum, raum), false);
        }
        const QString pfad = ordner + QStringLiteral("/%1x%1/apps").arg(n);
        if (!QDir().mkpath(pfad) || !bild.save(pfad + QStringLiteral("/velmora.png"))) {
            std::fprintf(stderr, "velmora-symbolbilder: %s nicht geschrieben\n", qPrintable(pfad));
            return 1;
        }
    }
    return 0;
}
