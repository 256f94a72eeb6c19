// Writes the picture files the program reads beside it, as bitmaps, each
// with its double-resolution "@2x" twin: the circuit diagrams of the
// "回路図" window into the first folder given (the build passes "Kairozu"
// beside the program), the register hint pages into the second
// ("HintData"). The files are those named in resources/picture_files.def.
// Run by the build; needs no display.

#include "resources/circuit_diagrams.h"
#include "resources/hint_pictures.h"
#include "resources/picture_files.h"
#include "resources/picture_scale.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

using namespace korvid::pictures;

struct PictureFiles {
    int count;
    QString (*name)(int n);
    QImage (*paint)(int n, qreal ratio);
};

// Each file at 100 %, and its "@2x" twin at twice the resolution for
// screens scaled to 150 % or more. False when a file cannot be written.
bool writeFiles(const QString& folder, const PictureFiles& files)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", qPrintable(folder));
        return false;
    }
    for (int n = 0; n < files.count; ++n) {
        const QString name = files.name(n);
        for (const qreal ratio : {1.0, kTwinRatio}) {
            const QString path = QDir(folder).filePath(ratio == 1.0 ? name : twinFileName(name));
            const QImage image = files.paint(n, ratio).convertToFormat(QImage::Format_RGB888);
            if (image.isNull() || !image.save(path, "BMP")) {
                std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures DIAGRAM_FOLDER HINT_FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const bool written =
        writeFiles(QString::fromLocal8Bit(argv[1]),
                   {circuitDiagramCount(), circuitDiagramFileName, paintCircuitDiagram}) &&
        writeFiles(QString::fromLocal8Bit(argv[2]),
                   {hintPictureCount(), hintPictureFileName, paintHintPicture});
    return written ? 0 : 1;
}
