#include "guidance/navigator.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "platform/qt/platform.h"
#include "winkit/program.h"

namespace korvid {

QString naviDir;
QVector<NaviEntry> naviIndex(1);

std::optional<QStringList> readCp932Lines(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    QStringDecoder decoder("windows-31j");
    if (!decoder.isValid())
        decoder = QStringDecoder("CP932");
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(bytes);

    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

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

    const std::optional<QStringList> lines = readCp932Lines(naviDir + QStringLiteral("NaviIndex.txt"));
    if (!lines)
        return;
    for (const QString& line : *lines) {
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
        entry.exists = !entry.fileName.isEmpty() && QFileInfo(naviDir + entry.fileName).isFile();
        naviIndex.append(entry);
    }
}

void loadNaviIndex()
{
    showProgress(QStringLiteral("ナビゲーションウィンドウ設定中です。"));
    const QString folder = QString::fromStdString(
        (platform::programFolder() / "NaviData").string()) + QLatin1Char('/');
    readNaviIndex(folder);
}

} // namespace korvid
