#include "guidance/small_text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace korvid {

namespace {

// A CP932 character takes one or two bytes, so this many bytes of a line
// always hold its first kMaxLineChars characters whole.
constexpr qsizetype kMaxLineBytes = 2 * kMaxLineChars;
constexpr qsizetype kChunkBytes = 64 * 1024;

} // namespace

SmallTextFile readSmallTextFile(const QString& path, SmallTextLimits limits)
{
    SmallTextFile result;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return result;
    if (file.size() > kMaxFileBytes) {
        result.status = SmallTextFile::Status::TooLarge;
        return result;
    }
    QStringDecoder decoder("windows-31j");
    if (!decoder.isValid())
        decoder = QStringDecoder("CP932");
    if (!decoder.isValid())
        return result;

    QStringList lines;
    QByteArray line; // the bytes kept of the line being read
    qsizetype chars = 0;
    // Ends the line being read; false when the file goes over its limits.
    // (No CP932 character has a CR or LF byte inside it, so the bytes can
    // be cut into lines before they are decoded.)
    auto endLine = [&] {
        decoder.resetState(); // half a character left by a cut does not run on
        QString text = decoder.decode(line);
        if (text.size() > kMaxLineChars)
            text = QString(text.constData(), kMaxLineChars); // a copy of that size
        line.resize(0);
        chars += text.size();
        if (lines.size() == limits.lines || chars > limits.chars)
            return false;
        lines.append(text);
        return true;
    };

    std::vector<char> chunk(kChunkBytes);
    qint64 total = 0;
    bool inLine = false;  // bytes read since the last line end
    bool afterCr = false; // the last byte read was a CR (of a CR LF, perhaps)
    for (;;) {
        const qint64 n = file.read(chunk.data(), kChunkBytes);
        if (n < 0)
            return result;
        if (n == 0)
            break;
        total += n;
        if (total > kMaxFileBytes) { // grew while read
            result.status = SmallTextFile::Status::TooLarge;
            return result;
        }
        const char* p = chunk.data();
        const char* const end = p + n;
        while (p < end) {
            if (afterCr) {
                afterCr = false;
                if (*p == '\n') {
                    ++p;
                    continue;
                }
            }
            const char* stop = std::find_if(p, end, [](char c) { return c == '\r' || c == '\n'; });
            if (stop > p) {
                inLine = true;
                const qsizetype room = kMaxLineBytes - line.size();
                if (room > 0)
                    line.append(p, std::min<qsizetype>(room, stop - p));
            }
            if (stop == end)
                break;
            if (!endLine()) {
                result.status = SmallTextFile::Status::TooLarge;
                return result;
            }
            inLine = false;
            afterCr = *stop == '\r';
            p = stop + 1;
        }
    }
    if (inLine && !endLine()) {
        result.status = SmallTextFile::Status::TooLarge;
        return result;
    }
    if (file.error() != QFileDevice::NoError)
        return result;
    result.status = SmallTextFile::Status::Read;
    result.lines = std::move(lines);
    return result;
}

} // namespace korvid
