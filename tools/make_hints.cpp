// Writes the hint pages of the "Register Hint" window as bitmaps into the
// folder given as the only argument (the build passes the folder "HintData"
// beside the program). Run by the build; needs no display.

#include "resources/hint_pictures.h"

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
    for (int n = 0; n < korvid::pictures::hintPictureCount(); ++n) {
        const QString path = QDir(folder).filePath(korvid::pictures::hintPictureFileName(n));
        const QImage image =
            korvid::pictures::paintHintPicture(n).convertToFormat(QImage::Format_RGB888);
        if (image.isNull() || !image.save(path, "BMP")) {
            std::fprintf(stderr, "make_hints: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
