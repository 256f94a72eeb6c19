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
// Blanks around names and values are ignored. Lines before the first section
// and lines without '=' are not keys. Both CRLF and LF files are read, and a
// UTF-8 byte-order mark at the start of the file is skipped.

// Returns the key's value, at most bufferSize - 1 characters of it, or def
// when the file, section or key is missing.
std::string readProfileString(const std::string& section, const std::string& key,
                              const std::string& def, const std::filesystem::path& file,
                              std::size_t bufferSize = 256);

// Writes key=value into the section, creating the file, the section (at the
// end) or the key (after the section's last key line) as needed; an existing
// key keeps the spelling it has in the file. Every other line of the file is
// kept byte for byte, and the file keeps the line ending of its first line (a
// new file gets CRLF). The new contents go to a temporary file in the same
// folder that is then renamed over the file, so a failed write leaves the old
// file untouched and no temporary behind. Returns false on failure (missing or
// read-only folder, read-only file, a line break in any argument, '=' in the
// key, ']' in the section); never throws.
bool writeProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::filesystem::path& file);

} // namespace korvid::platform
