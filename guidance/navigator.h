#pragma once

// The navigator's tour index.
//
// The tours live in the folder "NaviData" beside the program: the index
// "NaviIndex.txt" names each tour's script and title, one tour per line
// (";" at the very start of a line makes it a comment). Index and scripts
// are Windows text files in the Japanese ANSI code page (CP932), read
// through readSmallTextFile (guidance/small_text_file.h), which bounds what
// a file can hold.

#include <QString>
#include <QStringList>
#include <QVector>

#include "guidance/small_text_file.h"

namespace korvid {

struct NaviEntry {
    QString fileName; // the script, inside the navigator folder
    QString title;    // shown in the tour list
    QString note;     // kept, never shown
    // The script was there when the index was read. Never for a file name
    // that is no plain name in the navigator folder (guidance/plain_file_name.h).
    bool exists = false;

    // The text the tour list shows: the title, or the file name when the
    // line gave no title.
    QString listText() const { return title.isEmpty() ? fileName : title; }
};

// The navigator index as read from a navigator folder (the window set
// holds the program's, guidance/guidance_windows.h).
struct NaviIndex {
    // The navigator folder, ending in a separator ("<program folder>/NaviData/").
    QString dir;
    // The tours, from element 1 on; element 0 exists and stays empty.
    QVector<NaviEntry> entries = QVector<NaviEntry>(1);
    // How the index read: Read (tours or none), or Unreadable (missing too)
    // or TooLarge, with no tours; the tour list says the last two.
    SmallTextFile::Status status = SmallTextFile::Status::Unreadable;
};

// The navigator folder beside the program, ending in a separator.
QString programNaviFolder();
// Reads the index of the navigator folder `folder` (ending in a
// separator); a missing, unreadable or too large index gives no tours
// (guidance/small_text_file.h has the limits).
NaviIndex readNaviIndex(const QString& folder);

// Splits one index line into at most three TAB-separated fields: the last
// field takes the rest of the line, TABs included. Fewer fields stay fewer.
QStringList splitIndexLine(const QString& line);

} // namespace korvid
