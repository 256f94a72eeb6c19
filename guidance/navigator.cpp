#include "guidance/navigator.h"

#include <QFileInfo>

#include "guidance/plain_file_name.h"
#include "guidance/small_text_file.h"
#include "platform/qt/platform.h"
#include "winkit/program.h"
#include "winkit/legacy_access.h"
#include "winkit/window_host.h"

namespace korvid {

QString naviDir;
QVector<NaviEntry> naviIndex(1);
SmallTextFile::Status naviIndexStatus = SmallTextFile::Status::Unreadable;

QStringList splitIndexLine(const QString& line)
{
    QStringList fields;
    qsizetype start = 0;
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

void readNaviIndex(const QString& folder)
{
    naviDir = folder;
    naviIndex = QVector<NaviEntry>(1);

    const SmallTextFile file =
        readSmallTextFile(naviDir + QStringLiteral("NaviIndex.txt"), kIndexLimits);
    naviIndexStatus = file.status;
    for (const QString& line : file.lines) {
        if (line.startsWith(u';'))
            continue;
        // An empty line names no tour: it would only leave a blank row in
        // the list.
        if (line.isEmpty())
            continue;
        const QStringList fields = splitIndexLine(line);
        NaviEntry entry;
        entry.fileName = fields.value(0);
        entry.title = fields.value(1);
        entry.note = fields.value(2);
        // A path ("../../x", "/etc/x", "C:x") names no script of ours.
        entry.exists = isPlainFileName(entry.fileName) && QFileInfo(naviDir + entry.fileName).isFile();
        naviIndex.append(entry);
    }
}

void loadNaviIndex()
{
    legacyHost().showProgress(QStringLiteral("ナビゲーションウィンドウ設定中です。"));
    const QString folder = QString::fromStdString(
        (platform::programFolder() / "NaviData").string()) + QLatin1Char('/');
    readNaviIndex(folder);
}

} // namespace korvid
