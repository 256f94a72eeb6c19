#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace korvid::platform {

// Reads and writes Windows-style profile (INI) files.
//
// A section starts at a line "[NAME]"; its keys are "key=value" lines up to
// the next section line. Section and key names match without regard to
// (ASCII) case; the first matching section and the first matching key win.
// Blanks around names and values are ignored. Both CRLF and LF files are read.

// Returns the key's value, at most bufferSize - 1 characters of it, or def
// when the file, section or key is missing.
std::string readProfileString(const std::string& section, const std::string& key,
                              const std::string& def, const std::filesystem::path& file,
                              std::size_t bufferSize = 256);

// Writes key=value into the section, creating the file, the section or the key
// as needed. Every other line of the file is kept as it was, and the file keeps
// its line ending. The file is replaced in one step, so a failed write leaves
// the old file untouched. Returns false on failure.
bool writeProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::filesystem::path& file);

} // namespace korvid::platform
