#include "guidance/navigator.h"

#include <QString>

#include "winkit/program.h"

namespace korvid {

void loadNaviIndex()
{
    showProgress(QStringLiteral("ナビゲーションウィンドウ設定中です。"));
    // The index file is read here once the tours exist.
}

} // namespace korvid
