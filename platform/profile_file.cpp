#include "platform/profile_file.h"

#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

namespace korvid::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

// One line of the file: its text without the line end, and the line end
// itself ("\r\n", "\n", or empty for a last line that has none).
struct Line {
    std::string_view text;
    std::string_view end;
};

std::vector<Line> splitLines(std::string_view data)
{
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t nl = data.find('\n', pos);
        if (nl == std::string_view::npos) {
            lines.push_back({data.substr(pos), {}});
            break;
        }
        std::size_t textEnd = nl;
        if (textEnd > pos && data[textEnd - 1] == '\r')
            --textEnd;
        lines.push_back({data.substr(pos, textEnd - pos), data.substr(textEnd, nl + 1 - textEnd)});
        pos = nl + 1;
    }
    return lines;
}

// What a line means to the lookup. A byte-order mark in front of the first
// line is not part of its text.
struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed
};

Parsed parseLine(std::string_view text, bool first)
{
    if (first && text.substr(0, kBom.size()) == kBom)
        text.remove_prefix(kBom.size());
    std::string_view t = trim(text);
    if (!t.empty() && t.front() == '[') {
        t.remove_prefix(1);
        std::size_t close = t.find(']');
        return {Parsed::Section, trim(t.substr(0, close)), {}};
    }
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return {};
    return {Parsed::Key, trim(t.substr(0, eq)), trim(t.substr(eq + 1))};
}

// The first section named `section`: the index of its header line and the
// index one past its last line. Not found: header == lines.size().
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

SectionSpan findSection(const std::vector<Line>& lines, std::string_view section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Parsed p = parseLine(lines[i].text, i == 0);
        if (p.kind != Parsed::Section || !sameName(p.name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && parseLine(lines[end].text, false).kind != Parsed::Section)
            ++end;
        return {i, end};
    }
    return {lines.size(), lines.size()};
}

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file. A missing file is Missing; a file that exists but
// cannot be read in full (a folder, a device, a read error) is Failed.
ReadResult readFile(const fs::path& file, std::string& data)
{
    data.clear();
    std::error_code ec;
    fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found)
        return ReadResult::Missing;
    if (ec || st.type() != fs::file_type::regular)
        return ReadResult::Failed;
    std::FILE* f = std::fopen(file.string().c_str(), "rb");
    if (!f)
        return ReadResult::Failed;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? ReadResult::Failed : ReadResult::Ok;
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Writes data to a fresh file beside target and renames it over target.
// On failure the target is untouched and the temporary is removed.
bool replaceFile(const fs::path& target, std::string_view data)
{
    std::error_code ec;
    fs::path dir = target.parent_path();
    std::random_device rd;
    fs::path tmp;
    std::FILE* f = nullptr;
    for (int attempt = 0; attempt < 16 && !f; ++attempt) {
        tmp = dir / ("." + target.filename().string() + ".tmp" + std::to_string(rd()));
        f = std::fopen(tmp.string().c_str(), "wbx"); // fails if the name is taken
    }
    if (!f)
        return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) {
        // Keep the old file's permissions on the new one.
        fs::file_status st = fs::status(target, ec);
        if (!ec && fs::exists(st))
            fs::permissions(tmp, st.permissions(), ec);
        fs::rename(tmp, target, ec);
        ok = !ec;
    }
    if (!ok)
        fs::remove(tmp, ec);
    return ok;
}

} // namespace

std::string readProfileString(const std::string& section, const std::string& key,
                              const std::string& def, const std::filesystem::path& file,
                              std::size_t bufferSize)
{
    if (bufferSize == 0)
        return {};
    const std::size_t limit = bufferSize - 1;
    try {
        std::string data;
        if (readFile(file, data) != ReadResult::Ok)
            return def.substr(0, limit);
        std::vector<Line> lines = splitLines(data);
        SectionSpan span = findSection(lines, trim(section));
        std::string_view wanted = trim(key);
        for (std::size_t i = span.header + 1; i < span.end; ++i) {
            Parsed p = parseLine(lines[i].text, false);
            if (p.kind == Parsed::Key && sameName(p.name, wanted))
                return std::string(p.value.substr(0, limit));
        }
        return def.substr(0, limit);
    } catch (...) {
        return {};
    }
}

bool writeProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::filesystem::path& file)
{
    // Names or values that would not read back as written are refused.
    std::string_view sec = trim(section);
    std::string_view k = trim(key);
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) ||
        sec.find(']') != std::string_view::npos || k.find('=') != std::string_view::npos ||
        (!k.empty() && k.front() == '['))
        return false;

    try {
        std::error_code ec;
        fs::path target = file;
        if (fs::is_symlink(file, ec)) {
            target = fs::canonical(file, ec); // write through the link, keep it
            if (ec)
                return false;
        }

        std::string data;
        ReadResult read = readFile(target, data);
        if (read == ReadResult::Failed)
            return false;
        if (read == ReadResult::Ok) {
            // A file the user has made read-only stays as it is.
            std::FILE* probe = std::fopen(target.string().c_str(), "r+b");
            if (!probe)
                return false;
            std::fclose(probe);
        }
        std::vector<Line> lines = splitLines(data);

        // The file keeps the line end of its first line; a new file, or one
        // without any line end yet, gets CRLF.
        std::string_view eol = "\r\n";
        if (!lines.empty() && lines.front().end == "\n")
            eol = "\n";

        std::string out;
        out.reserve(data.size() + section.size() + key.size() + value.size() + 8);
        auto emit = [&](const Line& l) {
            out.append(l.text);
            out.append(l.end);
        };
        auto emitNew = [&](std::string_view text) {
            if (!out.empty() && out.back() != '\n')
                out.append(eol); // the line before had no line end
            out.append(text);
            out.append(eol);
        };
        const std::string keyLineTail = "=" + value;

        SectionSpan span = findSection(lines, sec);
        if (span.header == lines.size()) {
            for (const Line& l : lines)
                emit(l);
            emitNew("[" + std::string(sec) + "]");
            emitNew(std::string(k) + keyLineTail);
        } else {
            std::size_t found = lines.size();
            std::size_t lastKey = span.header;
            for (std::size_t i = span.header + 1; i < span.end; ++i) {
                Parsed p = parseLine(lines[i].text, false);
                if (p.kind != Parsed::Key)
                    continue;
                lastKey = i;
                if (sameName(p.name, k)) {
                    found = i;
                    break;
                }
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (i == found) {
                    Parsed p = parseLine(lines[i].text, false);
                    out.append(p.name); // the key as the file spells it
                    out.append(keyLineTail);
                    out.append(lines[i].end.empty() ? eol : lines[i].end);
                    continue;
                }
                emit(lines[i]);
                if (found == lines.size() && i == lastKey)
                    emitNew(std::string(k) + keyLineTail);
            }
        }
        return replaceFile(target, out);
    } catch (...) {
        return false;
    }
}

} // namespace korvid::platform
