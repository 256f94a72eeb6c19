#include "guidance/navi_list.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>

#include "core/simulator.h"
#include "guidance/guidance_windows.h"
#include "guidance/navigation_window.h"
#include "guidance/navigator.h"
#include "guidance/small_text_file.h"
#include "platform/qt/platform.h"
#include "winkit/program.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

void NaviListWindow::systemRefusal(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

NaviListWindow::NaviListWindow(Simulator& sim, WindowHost& host, GuidanceWindows& windows)
    // On top like the tour strip, so that the list opened from the tool label
    // while a tour runs is not covered by the strip at the same corner.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      sim_(sim), host_(host), windows_(windows)
{
    setObjectName(QStringLiteral("frmNaviList"));
    setWindowTitle(QStringLiteral("Navigator List"));
    setModal(true);
    // Not Qt::WA_DeleteOnClose: exec() would delete the window each time it
    // returns, and "Cancel" and "Navigation Start" only hide it.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::bgrColor(0xC0FFFF));
    setPalette(pal);
    setFixedSize(px(8985), px(2940));

    instruction_ = new QLabel(
        QStringLiteral("リストの項目を選択し、\"Navigation Start\"ボタンを押してください。"), this);
    instruction_->setObjectName(QStringLiteral("lblMessage"));
    instruction_->setAlignment(Qt::AlignCenter);
    instruction_->setGeometry(px(180), px(90), px(8655), px(255));

    lstTitle_ = new QListWidget(this);
    lstTitle_->setObjectName(QStringLiteral("lstTitle"));
    lstTitle_->setGeometry(px(180), px(390), px(8655), px(1635));
    QPalette white = lstTitle_->palette();
    white.setColor(QPalette::Base, Qt::white);
    lstTitle_->setPalette(white);
    // In the list's place, inside its border, when there is no index to list.
    indexMessage_ = new QLabel(this);
    indexMessage_->setObjectName(QStringLiteral("lblIndexMessage"));
    indexMessage_->setWordWrap(true);
    indexMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    indexMessage_->setAttribute(Qt::WA_TransparentForMouseEvents);
    indexMessage_->setGeometry(lstTitle_->geometry().adjusted(px(90), px(60), -px(90), -px(60)));
    indexMessage_->hide();

    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(px(180), px(2190), px(2535), px(495));
    cmdCancel_->setAutoDefault(false);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    cmdStart_ = new QPushButton(QStringLiteral("Navigation Start"), this);
    cmdStart_->setObjectName(QStringLiteral("cmdStart"));
    cmdStart_->setGeometry(px(3060), px(2190), px(5775), px(375));
    cmdStart_->setAutoDefault(false);
    connect(cmdStart_, &QPushButton::clicked, this, [this] { cmdStart_Click(); });

    startNote_ = new QLabel(
        QStringLiteral("（※　ナビゲーションのスタート時に、メーカー推奨設定に強制されます）"),
        this);
    startNote_->setObjectName(QStringLiteral("lblStartNote"));
    startNote_->setAlignment(Qt::AlignCenter);
    // Under the start button, out to the window's right edge: centred under
    // the button the text would lose its closing parenthesis.
    startNote_->setGeometry(px(2790), px(2595), px(6195), px(255));

    // The tours lay their windows out for a screen of about this size; on a
    // smaller one their pages say what to move.
    screenNote_ = new QLabel(QStringLiteral("※ 画面 1400×1000 以上推奨"), this);
    screenNote_->setObjectName(QStringLiteral("lblScreenNote"));
    screenNote_->setAlignment(Qt::AlignCenter);
    screenNote_->setGeometry(px(180), px(2700), px(2535), px(225));

    fillTitleList();
}

NaviListWindow::~NaviListWindow()
{
    windows_.forget(this);
}

void NaviListWindow::closeEvent(QCloseEvent* event)
{
    // The title-bar close destroys the window; the next opening makes and
    // fills it afresh.
    QDialog::closeEvent(event);
    if (!event->isAccepted())
        return;
    windows_.forget(this);
    deleteLater();
}

void NaviListWindow::fillTitleList()
{
    lstTitle_->clear();
    const QVector<NaviEntry>& naviIndex = windows_.naviIndex();
    for (qsizetype i = 1; i < naviIndex.size(); ++i)
        lstTitle_->addItem(naviIndex[i].listText());
    if (lstTitle_->count() > 0)
        lstTitle_->setCurrentRow(0);

    // An index that could not be read leaves no tours; the list says why,
    // in two lines (cut where the sentence pauses, not by the wrap).
    const QString index = QStringLiteral("NaviData\\NaviIndex.txt");
    const SmallTextFile::Status naviIndexStatus = windows_.naviIndexStatus();
    switch (naviIndexStatus) {
    case SmallTextFile::Status::Read: indexMessage_->clear(); break;
    case SmallTextFile::Status::Unreadable:
        indexMessage_->setText(QStringLiteral("ツアーの一覧ファイル %1 を読み込めないため、\n"
                                              "表示できるツアーがありません。")
                                   .arg(index));
        break;
    case SmallTextFile::Status::TooLarge:
        indexMessage_->setText(QStringLiteral("ツアーの一覧ファイル %1 は大きすぎるため、\n"
                                              "表示できるツアーがありません。")
                                   .arg(index));
        break;
    }
    indexMessage_->setVisible(naviIndexStatus != SmallTextFile::Status::Read);
    indexMessage_->raise();
}

void NaviListWindow::cmdStart_Click()
{
    const int row = lstTitle_->currentRow();
    const QVector<NaviEntry>& naviIndex = windows_.naviIndex();
    // With no tours (or none selected) there is nothing to start.
    if (row < 0 || row + 1 >= naviIndex.size())
        return;
    const NaviEntry entry = naviIndex[row + 1];

    // A script that was missing when the index was read, that cannot be
    // read now, that is too large to be a tour or that holds no page (under
    // three lines, empty included) is refused before anything changes.
    SmallTextFile script;
    if (entry.exists)
        script = readSmallTextFile(windows_.naviDir() + entry.fileName, kScriptLimits);
    if (!script.read() || NavigationWindow::pageCountOf(script.lines) == 0) {
        const QString text =
            script.status == SmallTextFile::Status::TooLarge
                ? QStringLiteral("ファイル「%1」は大きすぎるため、ツアーとして開けません。")
                      .arg(entry.fileName)
                : QStringLiteral("ファイルが見つかりません。");
        windows_.refuseTour(this, QStringLiteral("確認"), text);
        return;
    }

    hide();
    sim_.settings.Mdef_Set();
    // The set outlives this window, which an exit during the restart
    // destroys.
    GuidanceWindows& windows = windows_;
    host_.requestRestart();
    if (exitRequested)
        return;
    NavigationWindow* player = windows.navigationWindow();
    player->setNavigationLines(script.lines);
    player->show();
    player->raise();
}

void NaviListWindow::cmdCancel_Click()
{
    hide();
}

} // namespace korvid
