#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace korvid::platform {

// Reads and writes Windows-style profile (INI) files.
//
// A section starts at a line "[NAME]"; its keys are "key=value" lines up to
// the next section line. Section and key names match without regard to
// (ASCII) case; the first matching section and the first matching key win.
// Blanks around names and values are ignored. Lines before the first section
// and lines without '=' are not keys. Both CRLF and LF files are read, and a
// UTF-8 byte-order mark at the start of the file is skipped.

// What loading a profile file found.
enum class ProfileLoad {
    Ok,       // read in full
    Missing,  // no such file
    TooLarge, // larger than the caller's bound: not read
    Failed,   // not a regular file, or it could not be read
};

// A profile file held in memory: read once, asked and changed any number of
// times, written back in one piece.
class ProfileFile {
public:
    static constexpr std::uintmax_t kNoLimit = std::numeric_limits<std::uintmax_t>::max();

    // Reads the whole file into this copy, which it replaces. A file larger
    // than maxBytes is not read at all (only its size is looked at). Unless
    // the result is Ok, the copy is left empty: every key reads as missing.
    ProfileLoad load(const std::filesystem::path& file, std::uintmax_t maxBytes = kNoLimit);

    // The key's value, at most bufferSize - 1 characters of it, or def when
    // the section or key is missing.
    std::string read(const std::string& section, const std::string& key, const std::string& def,
                     std::size_t bufferSize = 256) const;

    // Writes key=value into the copy, creating the section (at the end) or
    // the key (after the section's last key line) as needed; an existing key
    // keeps the spelling it has. Every other line is kept byte for byte, and
    // the copy keeps the line ending of its first line (an empty copy gets
    // CRLF). Refused, with the copy unchanged: a line break in any argument,
    // '=' in the key or a key starting with '[', ']' in the section.
    bool write(const std::string& section, const std::string& key, const std::string& value);

    // Replaces the file with the copy in one piece: the bytes go to a fresh
    // temporary file in the file's folder, are flushed to disk, and the
    // temporary is renamed over the file (through a symbolic link, the file
    // it points to), which keeps its permissions. So the file holds either
    // its old or its new contents whole, whenever the program stops. On
    // failure (missing or read-only folder, read-only file, a folder in the
    // file's place) the file is untouched, no temporary is left, and the
    // result is false. Never throws.
    bool save(const std::filesystem::path& file) const;

    // The copy as save would write it.
    std::string contents() const;

private:
    struct Line {
        std::string text; // without its line end
        std::string end;  // "\r\n", "\n", or empty for a last line without one
    };
    std::vector<Line> lines_;
};

// Removes the temporary files that saves of `file` left in its folder when
// the program stopped before their rename, except one whose save is still
// under way (in another run of the program). Only our own temporaries are
// touched: names made by save for this file. Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& file);

// The steps of loading and saving, reported to the hook below (for tests that
// count them or stop the program between two of them).
enum class ProfileStep {
    Loaded,      // a file was read (or found missing, too large, unreadable)
    TempCreated, // save: the temporary file exists, still empty
    HalfWritten, // save: the first half of the bytes is in the temporary
    Written,     // save: all of them
    Flushed,     // save: flushed to disk, permissions set
    Renamed,     // save: the temporary has replaced the file
};
using ProfileStepHook = void (*)(ProfileStep step, const std::filesystem::path& file);
// nullptr (the default) reports nothing.
void setProfileStepHook(ProfileStepHook hook);

} // namespace korvid::platform
