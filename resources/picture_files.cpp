/*
 * Expands the shared table file's macros into two constexpr arrays, one of diagram entries and one
 * of hint page names, and answers lookups on them by index, giving nullptr or an empty name out of
 * range. chooseCircuitDiagram walks only the entries of one board: in half duplex it takes that
 * board's overlay, and as main picture it takes the first non-overlay entry that shows the
 * configuration.
 */
#include "resources/picture_files.h"

#include <array>

namespace korvid::pictures {

namespace {

constexpr std::array kDiagramFiles{
#define KORVID_DIAGRAM_FILE(name, board, full, bus16, cascade, ios, overlay)                       \
    DiagramFile{name, DiagramBoard::board, full, bus16, cascade, ios, overlay},
#include "resources/picture_files.def"
};

constexpr std::array kHintFiles{
#define KORVID_HINT_FILE(name) name,
#include "resources/picture_files.def"
};

// Whether main diagram f shows configuration c.
bool shows(const DiagramFile& f, const DiagramConfiguration& c)
{
    switch (f.board) {
    case DiagramBoard::Center: return f.full == c.fullDuplex && f.bus16 == c.wideBus;
    case DiagramBoard::Board2: return f.nest == c.cascade; // half duplex: the overlay
    case DiagramBoard::Board3: return true;
    case DiagramBoard::Board1: return f.full == c.fullDuplex;
    case DiagramBoard::Board4: return f.ios == c.ios; // half duplex: the overlay
    }
    // Reached only for a board value outside the enum.
    return false;
}

} // namespace

int circuitDiagramCount()
{
    return static_cast<int>(kDiagramFiles.size());
}

const DiagramFile* circuitDiagramFile(int n)
{
    return n >= 0 && n < circuitDiagramCount() ? &kDiagramFiles[static_cast<std::size_t>(n)]
                                               : nullptr;
}

QString circuitDiagramFileName(int n)
{
    const DiagramFile* f = circuitDiagramFile(n);
    return f ? QString::fromLatin1(f->name) : QString();
}

DiagramFileNames chooseCircuitDiagram(int diagram, const DiagramConfiguration& c)
{
    DiagramFileNames names;
    for (const DiagramFile& f : kDiagramFiles) {
        // The board's underlying value is compared with the window's number, so the enum's order
        // must match it; a number outside 0 to 4 leaves both names empty.
        if (static_cast<int>(f.board) != diagram)
            continue;
        if (f.overlay) {
            if (!c.fullDuplex)
                names.overlay = QString::fromLatin1(f.name);
        } else if (names.main.isEmpty() && shows(f, c)) {
            names.main = QString::fromLatin1(f.name);
        }
    }
    return names;
}

int hintPictureCount()
{
    return static_cast<int>(kHintFiles.size());
}

QString hintPictureFileName(int n)
{
    return n >= 0 && n < hintPictureCount()
               ? QString::fromLatin1(kHintFiles[static_cast<std::size_t>(n)])
               : QString();
}

} // namespace korvid::pictures
