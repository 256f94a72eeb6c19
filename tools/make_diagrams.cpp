// Writes the circuit-diagram bitmaps of the "回路図" window into the folder
// given as the only argument (the build passes the folder "Kairozu" beside
// the program). Run by the build; needs no display.

#include "resources/circuit_diagrams.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_diagrams FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_diagrams: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int n = 0; n < korvid::pictures::circuitDiagramCount(); ++n) {
        const QString name = korvid::pictures::circuitDiagramFileName(n);
        const QImage image = korvid::pictures::paintCircuitDiagram(n)
                                 .convertToFormat(QImage::Format_RGB888);
        const QString path = QDir(folder).filePath(name);
        if (image.isNull() || !image.save(path, "BMP")) {
            std::fprintf(stderr, "make_diagrams: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
