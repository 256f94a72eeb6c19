#pragma once

// The file names the two indexes give (the tour index "NaviIndex.txt" and
// the hint index "RegsterHint.TXT") name files in the index's own folder,
// and only there.

#include <QString>

namespace korvid {

// True for a name that can only name a file inside the folder it is looked
// up in: not empty, no folder separator ("/", or "\" as the index files come
// from Windows), no drive (":", as in "C:x"), no control character (U+0000
// to U+001F, U+007F to U+009F), and not "." or ".." or any other name of dots
// alone. An index entry with any other name reads as a file that is missing.
bool isPlainFileName(const QString& name);

} // namespace korvid
