#include "platform/profile_file.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvid::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

// One line of a file: its text without the line end, and the line end
// itself ("\r\n", "\n", or empty for a last line that has none).
struct LineView {
    std::string_view text;
    std::string_view end;
};

template <typename Each>
void forEachLine(std::string_view data, Each each)
{
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t nl = data.find('\n', pos);
        if (nl == std::string_view::npos) {
            each(LineView{data.substr(pos), {}});
            break;
        }
        std::size_t textEnd = nl;
        if (textEnd > pos && data[textEnd - 1] == '\r')
            --textEnd;
        each(LineView{data.substr(pos, textEnd - pos), data.substr(textEnd, nl + 1 - textEnd)});
        pos = nl + 1;
    }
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

// The first section named `section` among the lines: the index of its header
// line and the index one past its last line. Not found: header == size.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

template <typename Lines>
SectionSpan findSection(const Lines& lines, std::string_view section)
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

ProfileStepHook g_stepHook = nullptr;

void report(ProfileStep step, const fs::path& file)
{
    if (g_stepHook)
        g_stepHook(step, file);
}

// A descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Reads the whole file, unless it holds more than maxBytes.
ProfileLoad readFile(const fs::path& file, std::string& data, std::uintmax_t maxBytes)
{
    data.clear();
    std::error_code ec;
    fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found)
        return ProfileLoad::Missing;
    if (ec || st.type() != fs::file_type::regular)
        return ProfileLoad::Failed;
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return ProfileLoad::Failed;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return ProfileLoad::Failed;
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes)
        return ProfileLoad::TooLarge;
    data.reserve(static_cast<std::size_t>(size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            data.clear();
            return ProfileLoad::Failed;
        }
        data.append(buf, static_cast<std::size_t>(n));
        if (data.size() > maxBytes) { // it grew while being read
            data.clear();
            return ProfileLoad::TooLarge;
        }
    }
    return ProfileLoad::Ok;
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Temporary files of a save: "." + the file's name + this + eight hex digits,
// in the file's folder.
constexpr std::string_view kTempInfix = ".korvid-save.";
constexpr std::size_t kTempDigits = 8;

std::string tempPrefix(const fs::path& target)
{
    return "." + target.filename().string() + std::string(kTempInfix);
}

bool isOurTemporary(const std::string& name, const std::string& prefix)
{
    if (name.size() != prefix.size() + kTempDigits || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// The file a save replaces: through a symbolic link, the file it points to.
bool saveTarget(const fs::path& file, fs::path& target)
{
    std::error_code ec;
    target = file;
    if (fs::is_symlink(file, ec)) {
        target = fs::canonical(file, ec);
        if (ec)
            return false;
    }
    return true;
}

// Creates a fresh temporary beside target and takes its lock, which it holds
// until it is closed: a later start leaves a locked temporary alone.
bool createTemporary(const fs::path& target, fs::path& tmp, Fd& fd)
{
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    const std::string prefix = tempPrefix(target);
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char digits[kTempDigits + 1];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(rd()));
        tmp = dir / (prefix + digits);
        fd.reset(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (fd.get() < 0) {
            if (errno == EEXIST)
                continue; // the name is taken
            return false;
        }
        // A start that cleaned up between the create and the lock has
        // removed the file: try another name.
        struct stat held {
        }, named{};
        if (::flock(fd.get(), LOCK_EX) == 0 && ::fstat(fd.get(), &held) == 0 &&
            ::lstat(tmp.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev)
            return true;
        fd.reset();
    }
    return false;
}

void syncFolder(const fs::path& dir)
{
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        (void)::fsync(fd.get());
}

} // namespace

void setProfileStepHook(ProfileStepHook hook)
{
    g_stepHook = hook;
}

ProfileLoad ProfileFile::load(const std::filesystem::path& file, std::uintmax_t maxBytes)
{
    lines_.clear();
    ProfileLoad result = ProfileLoad::Failed;
    try {
        std::string data;
        result = readFile(file, data, maxBytes);
        if (result == ProfileLoad::Ok)
            forEachLine(data, [this](const LineView& l) {
                lines_.push_back({std::string(l.text), std::string(l.end)});
            });
    } catch (...) {
        lines_.clear();
        result = ProfileLoad::Failed;
    }
    report(ProfileStep::Loaded, file);
    return result;
}

std::string ProfileFile::read(const std::string& section, const std::string& key,
                              const std::string& def, std::size_t bufferSize) const
{
    if (bufferSize == 0)
        return {};
    const std::size_t limit = bufferSize - 1;
    try {
        SectionSpan span = findSection(lines_, trim(section));
        std::string_view wanted = trim(key);
        for (std::size_t i = span.header + 1; i < span.end; ++i) {
            Parsed p = parseLine(lines_[i].text, false);
            if (p.kind == Parsed::Key && sameName(p.name, wanted))
                return std::string(p.value.substr(0, limit));
        }
        return def.substr(0, limit);
    } catch (...) {
        return {};
    }
}

bool ProfileFile::write(const std::string& section, const std::string& key,
                        const std::string& value)
{
    // Names or values that would not read back as written are refused.
    std::string_view sec = trim(section);
    std::string_view k = trim(key);
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) ||
        sec.find(']') != std::string_view::npos || k.find('=') != std::string_view::npos ||
        (!k.empty() && k.front() == '['))
        return false;

    try {
        // The copy keeps the line end of its first line; an empty one, or
        // one without any line end yet, gets CRLF.
        const std::string eol = (!lines_.empty() && lines_.front().end == "\n") ? "\n" : "\r\n";
        const std::string tail = "=" + value;
        // A new line after line `at` (or at the end); the line before it
        // gets a line end if it had none.
        const auto insertAfter = [&](std::size_t at, std::string text) {
            if (lines_[at].end.empty())
                lines_[at].end = eol;
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                          Line{std::move(text), eol});
        };

        SectionSpan span = findSection(lines_, sec);
        if (span.header == lines_.size()) {
            if (!lines_.empty() && lines_.back().end.empty())
                lines_.back().end = eol;
            lines_.push_back({"[" + std::string(sec) + "]", eol});
            lines_.push_back({std::string(k) + tail, eol});
            return true;
        }
        std::size_t lastKey = span.header;
        for (std::size_t i = span.header + 1; i < span.end; ++i) {
            Parsed p = parseLine(lines_[i].text, false);
            if (p.kind != Parsed::Key)
                continue;
            lastKey = i;
            if (sameName(p.name, k)) {
                Line& line = lines_[i];
                line.text = std::string(p.name) + tail; // the key as the file spells it
                if (line.end.empty())
                    line.end = eol;
                return true;
            }
        }
        insertAfter(lastKey, std::string(k) + tail);
        return true;
    } catch (...) {
        return false;
    }
}

std::string ProfileFile::contents() const
{
    std::string out;
    std::size_t size = 0;
    for (const Line& l : lines_)
        size += l.text.size() + l.end.size();
    out.reserve(size);
    for (const Line& l : lines_) {
        out.append(l.text);
        out.append(l.end);
    }
    return out;
}

bool ProfileFile::save(const std::filesystem::path& file) const
{
    fs::path tmp;
    Fd fd;
    bool created = false;
    try {
        fs::path target;
        if (!saveTarget(file, target))
            return false;

        // A folder in the file's place, or a file the user has made
        // read-only, stays as it is.
        std::error_code ec;
        const fs::file_status old = fs::status(target, ec);
        const bool exists = !ec && fs::exists(old);
        if (exists) {
            if (old.type() != fs::file_type::regular || ::access(target.c_str(), W_OK) != 0)
                return false;
        }

        const std::string data = contents();
        if (!createTemporary(target, tmp, fd))
            return false;
        created = true;
        report(ProfileStep::TempCreated, file);

        const std::string_view bytes(data);
        const std::size_t half = bytes.size() / 2;
        bool ok = writeAll(fd.get(), bytes.substr(0, half));
        report(ProfileStep::HalfWritten, file);
        ok = ok && writeAll(fd.get(), bytes.substr(half));
        report(ProfileStep::Written, file);
        // The old file's permissions on the new one, everything on disk
        // before the rename.
        if (ok && exists)
            ok = ::fchmod(fd.get(), static_cast<mode_t>(old.permissions()) & 07777) == 0;
        ok = ok && ::fsync(fd.get()) == 0;
        if (!ok) {
            ::unlink(tmp.c_str());
            return false;
        }
        report(ProfileStep::Flushed, file);

        if (::rename(tmp.c_str(), target.c_str()) != 0) {
            ::unlink(tmp.c_str());
            return false;
        }
        created = false;
        report(ProfileStep::Renamed, file);
        syncFolder(target.parent_path());
        return true;
    } catch (...) {
        if (created)
            ::unlink(tmp.c_str());
        return false;
    }
}

int removeStaleTemporaries(const std::filesystem::path& file)
{
    int removed = 0;
    try {
        fs::path target;
        if (!saveTarget(file, target))
            target = file;
        fs::path dir = target.parent_path();
        if (dir.empty())
            dir = ".";
        const std::string prefix = tempPrefix(target);

        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& p = it->path();
            if (isOurTemporary(p.filename().string(), prefix) &&
                fs::symlink_status(p, ec).type() == fs::file_type::regular)
                found.push_back(p);
            ec.clear();
        }
        for (const fs::path& p : found) {
            // A save under way holds the lock of its temporary.
            Fd fd(::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
            if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
                continue;
            if (::unlink(p.c_str()) == 0)
                ++removed;
        }
    } catch (...) {
    }
    return removed;
}

} // namespace korvid::platform
