// Writes the hint pages of the "Register Hint" window as bitmaps, each with
// its double-resolution "@2x" twin, into the folder given as the only
// argument (the build passes the folder "HintData" beside the program). Run
// by the build; needs no display.

#include "resources/hint_pictures.h"
#include "resources/picture_scale.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_hints FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_hints: cannot create %s\n", argv[1]);
        return 1;
    }
    // Each file at 100 %, and its "@2x" twin at twice the resolution for
    // screens scaled to 150 % or more.
    for (int n = 0; n < korvid::pictures::hintPictureCount(); ++n) {
        const QString name = korvid::pictures::hintPictureFileName(n);
        for (const qreal ratio : {1.0, korvid::pictures::kTwinRatio}) {
            const QString path = QDir(folder).filePath(
                ratio == 1.0 ? name : korvid::pictures::twinFileName(name));
            const QImage image =
                korvid::pictures::paintHintPicture(n, ratio).convertToFormat(QImage::Format_RGB888);
            if (image.isNull() || !image.save(path, "BMP")) {
                std::fprintf(stderr, "make_hints: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
