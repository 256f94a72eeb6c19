#pragma once

// The texts of the register hint pages (hint_page_texts.cpp), which
// hint_pictures.cpp lays out and paints.

#include <QString>
#include <QStringList>

#include <vector>

namespace korvid::pictures {

// A field of the bit strip: bits hi..lo, with the text in its cells; an
// unused field is shaded.
struct StripField {
    int hi;
    int lo;
    QString label;
    bool unused = false;
};

// A row of the table under the strip.
struct TableRow {
    QString bits;
    QString name;
    QString meaning;
};

// A page: its texts, in the order the hint index lists the pages
// (picture_files.h names their files).
struct HintPage {
    QString caption;               // the tab caption the index gives it
    QString name;                  // big, left of the title
    QString fullName;              // after the name
    QString address;               // right of the title ("580H"), may be empty
    std::vector<StripField> strip; // empty: no strip (memory map)
    QString highByte;              // under the strip
    QString lowByte;
    QStringList heads; // the table's three column heads
    std::vector<TableRow> rows;
    QStringList notes;
};

// The pages, in the order of the hint index.
const std::vector<HintPage>& hintPages();

} // namespace korvid::pictures
