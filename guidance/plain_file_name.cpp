#include "guidance/plain_file_name.h"

#include <algorithm>

namespace korvid {

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty())
        return false;
    const bool oddCharacter = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 ||
               (c.unicode() >= 0x7F && c.unicode() <= 0x9F); // DEL and the C1 controls
    });
    if (oddCharacter)
        return false;
    // ".", "..", and "..." which Windows takes for the folder itself.
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c != u'.'; });
}

} // namespace korvid
