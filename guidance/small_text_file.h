#pragma once

// The small text files beside the program: the tour index "NaviIndex.txt",
// the tour scripts in "NaviData" and the hint index "RegsterHint.TXT" in
// "HintData". Windows text files in the Japanese ANSI code page (CP932),
// read line by line: CR LF, LF or CR ends a line, and a last line without
// an end counts.
//
// Whatever such a file holds, reading it keeps little and ends at once.
// The files we ship have at most 40 lines of under 100 characters; the
// limits, all here, leave them far behind:
// - a line keeps its first kMaxLineChars characters; the rest of it is
//   passed over without being kept (the line still counts, cut);
// - a file keeps at most its kind's number of lines and of characters in
//   all (kIndexLimits for the two indexes, whose every page or tour costs
//   the window that lists it; kScriptLimits for a tour script); a file
//   holding more is refused as too large, without being read further;
// - a file of more than kMaxFileBytes is refused as too large unread.

#include <QString>
#include <QStringList>

namespace korvid {

struct SmallTextLimits {
    qsizetype lines;
    qsizetype chars;
};

inline constexpr qsizetype kMaxLineChars = 4096;
inline constexpr SmallTextLimits kIndexLimits{256, 64 * 1024};
inline constexpr SmallTextLimits kScriptLimits{3000, 256 * 1024};
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

struct SmallTextFile {
    enum class Status {
        Read,       // lines holds the file's lines
        Unreadable, // missing, no file, or not readable; no lines
        TooLarge,   // over a limit above; no lines
    };
    Status status = Status::Unreadable;
    QStringList lines;

    bool read() const { return status == Status::Read; }
};

// Reads the CP932 text file at path within `limits` (see above).
SmallTextFile readSmallTextFile(const QString& path, SmallTextLimits limits);

} // namespace korvid
