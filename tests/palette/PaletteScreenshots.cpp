// Renders each tab page of the palette to a PNG file, to look at:
//   palette_screenshots DIRECTORY
// writes DIRECTORY/palette-1.png ... palette-4.png.

#include "PaletteHost.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: palette_screenshots DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral(".")))
        return 1;
    torvanel::testing::PaletteHost host;
    host.window.show();
    for (int tab = 0; tab < host.palette->count(); ++tab) {
        host.palette->setCurrentIndex(tab);
        const QString path = directory.filePath(QStringLiteral("palette-%1.png").arg(tab + 1));
        if (!host.palette->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
