/*
 * Reads a navigator folder's index file into one NaviEntry per tour line, marking whether each
 * named script is present. Comment lines and empty lines are skipped. Each remaining line is split
 * by splitIndexLine into file name, title and note.
 */
#include "guidance/navigator.h"

#include <QFileInfo>

#include "guidance/plain_file_name.h"
#include "guidance/small_text_file.h"
#include "platform/qt/platform.h"

namespace korvid {

QStringList splitIndexLine(const QString& line)
{
    QStringList fields;
    qsizetype start = 0;
    // Only two fields are cut, so the third keeps the rest: "a\tb\tc\td" gives "a", "b" and
    // "c\td".
    while (fields.size() < 2) {
        const qsizetype tab = line.indexOf(u'\t', start);
        if (tab < 0)
            break;
        fields.append(line.mid(start, tab - start));
        start = tab + 1;
    }
    fields.append(line.mid(start));
    return fields;
}

QString programNaviFolder()
{
    // The trailing "/" lets callers append a file name directly.
    return QString::fromStdString((platform::programFolder() / "NaviData").string()) +
           QLatin1Char('/');
}

NaviIndex readNaviIndex(const QString& folder)
{
    NaviIndex index;
    index.dir = folder;

    const SmallTextFile file =
        readSmallTextFile(index.dir + QStringLiteral("NaviIndex.txt"), kIndexLimits);
    // On failure, file.lines is empty, so the index keeps only its empty element 0 and the status
    // says why.
    index.status = file.status;
    for (const QString& line : file.lines) {
        if (line.startsWith(u';'))
            continue;
        // An empty line names no tour: it would only leave a blank row in
        // the list.
        if (line.isEmpty())
            continue;
        const QStringList fields = splitIndexLine(line);
        NaviEntry entry;
        // value() gives an empty string for a field the line lacked.
        entry.fileName = fields.value(0);
        entry.title = fields.value(1);
        entry.note = fields.value(2);
        // A path ("../../x", "/etc/x", "C:x") names no script of ours.
        entry.exists =
            isPlainFileName(entry.fileName) && QFileInfo(index.dir + entry.fileName).isFile();
        index.entries.append(entry);
    }
    return index;
}

} // namespace korvid
