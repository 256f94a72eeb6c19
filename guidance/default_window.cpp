/*
 * Builds and runs the start-up settings editor: the constructor lays out the controls, fills every
 * list, then reads the settings file once into the controls. The controls act as a working copy
 * that only the four buttons move elsewhere. The apply button copies them into sim_.settings and
 * asks the host for a restart, the save button writes them to the file, and the recommended button
 * loads Mdef_Set values into them. Every activation puts the window back on top, and
 * reportSaveFailure takes it out of that layer while the warning dialog is up.
 */
#include "guidance/default_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/simulator.h"
#include "guidance/guidance_windows.h"
#include "platform/qt/platform.h"
#include "winkit/bus_types.h"
#include "winkit/list_texts.h"
#include "winkit/program.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Every key is read from and written to this one section, so loading and saving must name the same
// section or saved values are never read back.
const std::string kSection = "INIT";

// Each of the four twip values goes through px on its own; all places in buildControls are
// relative to the parent frame or window.
QRect twipsRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

// A flag of the file: set when its number is greater than 0.
bool iniFlag(const Simulator& sim, const std::string& key)
{
    // Nothing stored gives an empty text, which reads 0 and so a cleared flag; "0.5" reads 0.5 and
    // sets it, and "-1" clears it.
    return numericPrefix(sim.getIniValue(kSection, key, "")) > 0;
}

// A list position of the file, the nearest one the list has.
int iniPosition(const Simulator& sim, const std::string& key, const QComboBox* list)
{
    // settingValue rounds half to even, so "2.5" gives 2; then the clamp keeps the position inside
    // the list: on a three-item list "7" gives 2 and "-3" gives 0. An empty list makes the upper
    // bound max(0, -1) = 0, which keeps the clamp range valid.
    const int value = settingValue(sim.getIniValue(kSection, key, ""));
    return std::clamp(value, 0, std::max(0, list->count() - 1));
}

// currentIndex is -1 when nothing is selected; that is mapped to 0, so the record and the file
// never get a negative position.
std::int16_t position(const QComboBox* list)
{
    return static_cast<std::int16_t>(std::max(0, list->currentIndex()));
}

// The plain position number, which iniPosition reads back to the same position.
std::string positionText(const QComboBox* list)
{
    return std::to_string(position(list));
}

// "1" reads greater than 0 in iniFlag, and "0" does not, so a saved flag reloads unchanged.
std::string flagText(bool set)
{
    return set ? "1" : "0";
}

// Takes the window out of the always-on-top layer, so that a dialog owned by
// the main window is not hidden behind it; the next activation puts it back.
void leaveTopLayer(QWidget* window)
{
    Qt::WindowFlags flags = window->windowFlags();
    // A window that is not on top is left as it is.
    if (!flags.testFlag(Qt::WindowStaysOnTopHint))
        return;
    flags &= ~Qt::WindowStaysOnTopHint;
    QWindow* handle = window->windowHandle();
    // Before the native window exists, setWindowFlags is enough. After that, setWindowFlags would
    // re-parent and hide the window, so the flags are changed in place on both the widget and its
    // window handle.
    if (handle == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
        window->setWindowFlags(flags);
        return;
    }
    window->overrideWindowFlags(flags);
    handle->setFlags(flags);
}

} // namespace

// The flags give a title bar with only a close button.
DefaultWindow::DefaultWindow(Simulator& sim, WindowHost& host, GuidanceWindows& windows)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      sim_(sim), host_(host), windows_(windows)
{
    setObjectName(QStringLiteral("frmDefault"));
    setWindowTitle(QStringLiteral("システムデフォルト設定"));
    // A title-bar close destroys the window, and the destructor then removes it from the guidance
    // window set.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(8415), px(6135));
    setFont(platform::windowsFont(platform::kMsPGothic, 9));

    // The order matters: the lists must exist and be filled before loadDefaultsFromIni, because
    // iniPosition clamps against each list's item count, and against empty lists every position
    // would read 0.
    buildControls();
    fillCPUTypeList();
    fillClockLists();
    fillSALists();
    fillIOSList();
    fillCounterModeList();
    loadDefaultsFromIni();
}

// Also reached when the window is deleted without a close event, so the set never keeps a dangling
// pointer.
DefaultWindow::~DefaultWindow()
{
    windows_.forget(this);
}

// The four lambdas create a child with an object name and twip geometry. Frames and labels are
// owned by their Qt parent; only the controls later methods read are kept in members.
void DefaultWindow::buildControls()
{
    const auto check = [](const QString& name, const QString& caption, QWidget* parent,
                          const QRect& place) {
        auto* box = new QCheckBox(caption, parent);
        box->setObjectName(name);
        box->setGeometry(place);
        return box;
    };
    const auto list = [](const QString& name, QWidget* parent, const QRect& place) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(name);
        combo->setEditable(false);
        combo->setGeometry(place);
        return combo;
    };
    const auto title = [](const QString& name, const QString& caption, QWidget* parent,
                          const QRect& place) {
        auto* label = new QLabel(caption, parent);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(place);
        return label;
    };
    const auto frame = [](const QString& name, const QString& caption, QWidget* parent,
                          const QRect& place) {
        auto* box = new QGroupBox(caption, parent);
        box->setObjectName(name);
        box->setGeometry(place);
        return box;
    };

    // Left: how the installation starts. Places in twips, inside each frame.
    QGroupBox* startup =
        frame(QStringLiteral("fraStartup"), QStringLiteral("立ち上げ時　初期設定と動作"), this,
              twipsRect(90, 60, 4935, 5925));
    // chkDef_ holds the start-up choices at 0 and 1 and the windows to open at 2 to 6; the load,
    // save, apply and show methods all map OPENWINDOWi to chkDef_[i + 1].
    chkDef_[0] = check(elementName("chkDef", 0), QStringLiteral("通信ケーブルをすべて接続"),
                       startup, twipsRect(180, 300, 4500, 285));
    chkDef_[1] = check(elementName("chkDef", 1), QStringLiteral("メモリ全域00Hクリア実行"), startup,
                       twipsRect(180, 600, 4500, 285));

    QGroupBox* center =
        frame(QStringLiteral("fraCenterBoard"), QStringLiteral("ZLK30 Center-Board"), startup,
              twipsRect(120, 960, 4695, 1095));
    title(QStringLiteral("lblCPUTypeTitle"), QStringLiteral("CPU Type"), center,
          twipsRect(180, 315, 900, 285));
    cmbCPUType_ = list(QStringLiteral("cmbCPUType"), center, twipsRect(1140, 300, 1995, 315));
    title(QStringLiteral("lblHFTitle"), QStringLiteral("通信方式"), center,
          twipsRect(180, 705, 900, 285));
    const QString duplex[2] = {QStringLiteral("全2重"), QStringLiteral("半2重")};
    // Both options share the center frame as parent, so Qt makes them mutually exclusive: checking
    // one unchecks the other.
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(duplex[i], center);
        option->setObjectName(elementName("optHF", i));
        option->setGeometry(twipsRect(1140 + 1140 * i, 705, 1020, 285));
        optHF_[static_cast<std::size_t>(i)] = option;
    }

    // The boards' frames: SA on the left, clock or rate on the right.
    const auto saRow = [&](QGroupBox* board, int index) {
        title(elementName("lblSATitle", index), QStringLiteral("SA"), board,
              twipsRect(180, 315, 480, 285));
        cmbSA_[static_cast<std::size_t>(index)] =
            list(elementName("cmbSA", index), board, twipsRect(720, 300, 1035, 315));
    };
    // The label's name comes from the list's name minus its "cmb" prefix, so "cmbClockDEF40" gets
    // "lblClockDEF40Title".
    const auto clockRow = [&](QGroupBox* board, const QString& name, const QString& caption) {
        title(QStringLiteral("lbl") + name.mid(3) + QStringLiteral("Title"), caption, board,
              twipsRect(2040, 315, 600, 285));
        return list(name, board, twipsRect(2700, 300, 1155, 315));
    };

    QGroupBox* board1 = frame(QStringLiteral("fraBoard1"), QStringLiteral("Board No1 ： ZLK40"),
                              startup, twipsRect(120, 2330, 4695, 735));
    saRow(board1, 2);
    cmbClockDEF40_ = clockRow(board1, QStringLiteral("cmbClockDEF40"), QStringLiteral("BPS"));

    QGroupBox* board2 = frame(QStringLiteral("fraBoard2"), QStringLiteral("Board No2 ： ZLK10"),
                              startup, twipsRect(120, 3340, 4695, 1095));
    saRow(board2, 0);
    cmbClockDEF10_ = clockRow(board2, QStringLiteral("cmbClockDEF10"), QStringLiteral("Clock"));
    chkCascade_ = check(QStringLiteral("chkCascade"), QStringLiteral("No3.カスケード接続"), board2,
                        twipsRect(180, 705, 3000, 285));

    QGroupBox* board4 = frame(QStringLiteral("fraBoard4"), QStringLiteral("Board No4 ： ZLK20"),
                              startup, twipsRect(120, 4710, 4695, 1095));
    saRow(board4, 4);
    cmbClockDEF20_ = clockRow(board4, QStringLiteral("cmbClockDEF20"), QStringLiteral("Clock"));
    title(QStringLiteral("lblIOSTitle"), QStringLiteral("IOS"), board4,
          twipsRect(180, 705, 480, 285));
    cmbIOS_ = list(QStringLiteral("cmbIOS"), board4, twipsRect(720, 690, 3855, 315));
    // The counter mode is kept in the file but not offered here.
    lblModeTitle_ = title(QStringLiteral("lblModeTitle"), QStringLiteral("Mode"), board4,
                          twipsRect(2040, 315, 600, 285));
    // Though hidden, the list is filled and loaded, and saveDefaultsToIni writes its position
    // back, so MODE-ZLK20 survives a save unchanged.
    cmbMode_ = list(QStringLiteral("cmbMode"), board4, twipsRect(2700, 300, 1815, 315));
    lblModeTitle_->hide();
    cmbMode_->hide();

    // Right: the windows that open by themselves.
    QGroupBox* windows = frame(QStringLiteral("fraWindows"), QStringLiteral("立ち上げ時　開く窓"),
                               this, twipsRect(5130, 60, 3195, 2295));
    chkDef_[2] = check(elementName("chkDef", 2), QStringLiteral("レジスタ"), windows,
                       twipsRect(180, 300, 2835, 285));
    chkDef_[3] = check(elementName("chkDef", 3), QStringLiteral("レジスタヒント"), windows,
                       twipsRect(180, 600, 2835, 285));
    QGroupBox* memory =
        frame(QStringLiteral("fraMemoryWindows"), QStringLiteral("メモリウィンドウ"), windows,
              twipsRect(120, 960, 2955, 1215));
    const QString memoryCaptions[3] = {QStringLiteral("コントロール+DI+DO"),
                                       QStringLiteral("C1～C7"), QStringLiteral("DRC")};
    // i = 0 to 2 fills chkDef_[4] to [6], at tops 270, 570 and 870 inside the memory frame.
    for (int i = 0; i < 3; ++i)
        chkDef_[static_cast<std::size_t>(4 + i)] =
            check(elementName("chkDef", 4 + i), memoryCaptions[i], memory,
                  twipsRect(180, 270 + 300 * i, 2655, 285));

    // The buttons, with the notes under two of them.
    struct Button {
        int index;
        const char* caption;
        int top;
    };
    // The index is the button's identity for cmdAction_Click, not its place on screen: the apply
    // button (1) sits first, the close button (0) last.
    const Button buttons[] = {{1, "今すぐ設定", 2490},
                              {3, "メーカ推奨値に戻す", 3540},
                              {2, "設定をファイルに保存", 4320},
                              {0, "閉じる", 5370}};
    for (const Button& b : buttons)
        cmdAction_[static_cast<std::size_t>(b.index)] = makeActionButton(
            this, b.index, QString::fromUtf8(b.caption), twipsRect(5130, b.top, 3195, 555),
            [this](int i) { cmdAction_Click(i); });
    QLabel* restartNote = title(QStringLiteral("lblRestartNote"),
                                QStringLiteral("（※セット状態からリスタートします)"), this,
                                twipsRect(5130, 3075, 3195, 255));
    QLabel* saveNote =
        title(QStringLiteral("lblSaveNote"), QStringLiteral("（※次回立ち上げ時に設定が反映)"), this,
              twipsRect(5130, 4905, 3195, 255));
    restartNote->setAlignment(Qt::AlignCenter);
    saveNote->setAlignment(Qt::AlignCenter);
}

QCheckBox* DefaultWindow::chkDef(int index) const
{
    return index >= 0 && index < 7 ? chkDef_[static_cast<std::size_t>(index)] : nullptr;
}

QRadioButton* DefaultWindow::optHF(int index) const
{
    return index == 0 || index == 1 ? optHF_[static_cast<std::size_t>(index)] : nullptr;
}

QComboBox* DefaultWindow::cmbSA(int index) const
{
    // Indexes 1 and 3 pass the range check but hold nullptr, since only 0, 2 and 4 are built.
    return index >= 0 && index < 5 ? cmbSA_[static_cast<std::size_t>(index)] : nullptr;
}

QPushButton* DefaultWindow::cmdAction(int index) const
{
    return index >= 0 && index < 4 ? cmdAction_[static_cast<std::size_t>(index)] : nullptr;
}

// ---------------------------------------------------------------------------
// The lists

void DefaultWindow::fillCPUTypeList()
{
    cmbCPUType_->clear();
    // A list position is the value stored under CPUTYPE, so the order of these texts fixes what
    // each number means.
    cmbCPUType_->addItems(busTypeTexts());
}

void DefaultWindow::fillClockLists()
{
    // Board No2 and Board No4 share the same three clocks; position 0 is 48MHz.
    const QStringList clocks{QStringLiteral("48MHz"), QStringLiteral("24MHz"),
                             QStringLiteral("12MHz")};
    for (QComboBox* list : {cmbClockDEF10_, cmbClockDEF20_}) {
        list->clear();
        list->addItems(clocks);
    }
    cmbClockDEF40_->clear();
    cmbClockDEF40_->addItems({QStringLiteral(" 12Mbps"), QStringLiteral("  6Mbps"),
                              QStringLiteral("  3Mbps"), QStringLiteral("1.5Mbps")});
}

void DefaultWindow::fillSALists()
{
    for (int k : {0, 2, 4}) {
        QComboBox* list = cmbSA_[static_cast<std::size_t>(k)];
        list->clear();
        list->addItems(stationAddressTexts());
    }
}

void DefaultWindow::fillIOSList()
{
    cmbIOS_->clear();
    cmbIOS_->addItems(iosModeTexts());
}

void DefaultWindow::fillCounterModeList()
{
    cmbMode_->clear();
    cmbMode_->addItems(counterModeTexts());
}

// ---------------------------------------------------------------------------
// File, record and recommended values

void DefaultWindow::loadDefaultsFromIni()
{
    // The file is read once; every key below is answered from that copy.
    sim_.readIniFile();
    // Every box starts cleared, including the cascade box, before the file is applied.
    for (QCheckBox* box : chkDef_)
        box->setChecked(false);
    chkCascade_->setChecked(false);

    chkDef_[0]->setChecked(iniFlag(sim_, "CABLECONNECTION"));
    chkDef_[1]->setChecked(iniFlag(sim_, "MEMORYCLEAR"));
    // TRANSFER greater than 0 checks half duplex; otherwise full duplex is checked, and
    // exclusivity clears the other option.
    optHF_[iniFlag(sim_, "TRANSFER") ? 1 : 0]->setChecked(true);
    cmbCPUType_->setCurrentIndex(iniPosition(sim_, "CPUTYPE", cmbCPUType_));
    // The key names follow the frame captions: ZLK10 is Board No2 in cmbSA_[0], ZLK40 Board No1 in
    // cmbSA_[2], ZLK20 Board No4 in cmbSA_[4].
    cmbSA_[0]->setCurrentIndex(iniPosition(sim_, "SA-ZLK10", cmbSA_[0]));
    cmbSA_[2]->setCurrentIndex(iniPosition(sim_, "SA-ZLK40", cmbSA_[2]));
    cmbSA_[4]->setCurrentIndex(iniPosition(sim_, "SA-ZLK20", cmbSA_[4]));
    cmbClockDEF10_->setCurrentIndex(iniPosition(sim_, "CLOCK-ZLK10", cmbClockDEF10_));
    cmbClockDEF40_->setCurrentIndex(iniPosition(sim_, "CLOCK-ZLK40", cmbClockDEF40_));
    cmbClockDEF20_->setCurrentIndex(iniPosition(sim_, "CLOCK-ZLK20", cmbClockDEF20_));
    chkCascade_->setChecked(iniFlag(sim_, "CASCADE-ZLK10"));
    cmbIOS_->setCurrentIndex(iniPosition(sim_, "IOS-ZLK20", cmbIOS_));
    cmbMode_->setCurrentIndex(iniPosition(sim_, "MODE-ZLK20", cmbMode_));
    // OPENWINDOW1 to OPENWINDOW5 go to chkDef_[2] to chkDef_[6].
    for (int i = 1; i <= 5; ++i)
        chkDef_[static_cast<std::size_t>(i + 1)]->setChecked(
            iniFlag(sim_, "OPENWINDOW" + std::to_string(i)));
}

bool DefaultWindow::saveDefaultsToIni()
{
    // Each list saves its position and each flag "1" or "0", the forms loadDefaultsFromIni reads
    // back: a list at position 2 saves "2", and settingValue("2") selects 2 again. The eighteen
    // keys go out in one replacement.
    const std::pair<std::string, std::string> keys[] = {
        {"CABLECONNECTION", flagText(chkDef_[0]->isChecked())},
        {"MEMORYCLEAR", flagText(chkDef_[1]->isChecked())},
        {"TRANSFER", flagText(optHF_[1]->isChecked())},
        {"CPUTYPE", positionText(cmbCPUType_)},
        {"SA-ZLK10", positionText(cmbSA_[0])},
        {"SA-ZLK40", positionText(cmbSA_[2])},
        {"SA-ZLK20", positionText(cmbSA_[4])},
        {"CLOCK-ZLK10", positionText(cmbClockDEF10_)},
        {"CLOCK-ZLK40", positionText(cmbClockDEF40_)},
        {"CLOCK-ZLK20", positionText(cmbClockDEF20_)},
        {"CASCADE-ZLK10", flagText(chkCascade_->isChecked())},
        {"IOS-ZLK20", positionText(cmbIOS_)},
        {"MODE-ZLK20", positionText(cmbMode_)},
        {"OPENWINDOW1", flagText(chkDef_[2]->isChecked())},
        {"OPENWINDOW2", flagText(chkDef_[3]->isChecked())},
        {"OPENWINDOW3", flagText(chkDef_[4]->isChecked())},
        {"OPENWINDOW4", flagText(chkDef_[5]->isChecked())},
        {"OPENWINDOW5", flagText(chkDef_[6]->isChecked())},
    };
    // All keys in one piece; a failure goes back to the caller, which tells the
    // learner.
    return sim_.putIniValues(kSection, {std::begin(keys), std::end(keys)});
}

void DefaultWindow::applyDefaultsToSettings()
{
    Settings& s = sim_.settings;
    s.cableConnection = chkDef_[0]->isChecked() ? 1 : 0;
    s.memoryClear = chkDef_[1]->isChecked() ? 1 : 0;
    s.cpuType = position(cmbCPUType_);
    // The single duplex choice sets all five transfer modes: full duplex gives 0 and half duplex
    // gives 1.
    s.transferMode.fill(optHF_[0]->isChecked() ? 0 : 1);
    // The record's order is Board-2, Board-1, Board-4, which is why the slots are taken as 0, 2,
    // 4.
    s.stationAddress = {position(cmbSA_[0]), position(cmbSA_[2]), position(cmbSA_[4])};
    // The Center-Board clock in element 0 has no control here and is always set to 0.
    s.boardClock = {0, position(cmbClockDEF10_), position(cmbClockDEF40_),
                    position(cmbClockDEF20_)};
    s.cascadeMode = chkCascade_->isChecked() ? 1 : 0;
    s.board4IOS = position(cmbIOS_);
    s.board4CounterMode = 0; // whatever the hidden list holds
    // openWindow[0] is left as it was; only elements 1 to 5 have check boxes.
    for (int i = 1; i <= 5; ++i)
        s.openWindow[static_cast<std::size_t>(i)] =
            chkDef_[static_cast<std::size_t>(i + 1)]->isChecked() ? 1 : 0;
}

void DefaultWindow::showSettings(const Settings& s)
{
    // Record values go straight in as list positions, without the clamp that loading from the file
    // applies.
    const auto pick = [](QComboBox* box, int position) { box->setCurrentIndex(position); };
    chkDef_[0]->setChecked(s.cableConnection != 0);
    chkDef_[1]->setChecked(s.memoryClear != 0);
    pick(cmbCPUType_, s.cpuType);
    // Only the first transfer mode decides the option, the inverse of the fill in
    // applyDefaultsToSettings.
    optHF_[s.transferMode[0] != 0 ? 1 : 0]->setChecked(true);
    pick(cmbSA_[0], s.stationAddress[0]);
    pick(cmbSA_[2], s.stationAddress[1]);
    pick(cmbSA_[4], s.stationAddress[2]);
    pick(cmbClockDEF10_, s.boardClock[1]);
    pick(cmbClockDEF40_, s.boardClock[2]);
    pick(cmbClockDEF20_, s.boardClock[3]);
    chkCascade_->setChecked(s.cascadeMode != 0);
    pick(cmbIOS_, s.board4IOS);
    pick(cmbMode_, s.board4CounterMode);
    for (int i = 1; i <= 5; ++i)
        chkDef_[static_cast<std::size_t>(i + 1)]->setChecked(
            s.openWindow[static_cast<std::size_t>(i)] != 0);
}

void DefaultWindow::setRecommendedDefaults()
{
    // The window shows the recommended record; the learner still decides
    // whether to apply it or save it.
    Settings recommended = sim_.settings;
    recommended.Mdef_Set();
    showSettings(recommended);
}

void DefaultWindow::reportSaveFailure()
{
    // decodeName turns the path's local 8-bit bytes into a QString for the message.
    const QString path = QFile::decodeName(QByteArray::fromStdString(sim_.iniPath.string()));
    const QString message =
        QStringLiteral("設定をファイルに保存できませんでした。\r\n"
                       "保存先：%1\r\n"
                       "フォルダーやファイルが読み取り専用になっていないか確認してください。\r\n"
                       "画面の設定はそのまま残っています。")
            .arg(path);
    // The dialog may run while this window is closed and deleted, so self tells afterwards whether
    // its members can still be read.
    QPointer<DefaultWindow> self(this);
    // Out of the top layer first, so the dialog owned by the main window shows above this one.
    leaveTopLayer(this);
    host_.services().showDialog(message, 0, QStringLiteral("   警 告"));
    // The top layer comes back only for a window that still exists, is shown, and has no exit
    // pending.
    if (self && isVisible() && !exitRequested)
        platform::setAlwaysOnTop(this);
}

// ---------------------------------------------------------------------------
// The buttons and the window's events

void DefaultWindow::cmdAction_Click(int index)
{
    switch (index) {
    case 0: // "閉じる"
        // The host is told first; hide rather than close keeps the window and its choices for the
        // next opening.
        host_.setToolWindowOpen(Tool::Default, false);
        hide();
        break;
    case 1: { // "今すぐ設定": the restart hides this window and selects RUN
        // The record must hold the controls' values before requestRestart, since the restart
        // rebuilds the simulation from it.
        applyDefaultsToSettings();
        // The host outlives this window, which an exit during the restart
        // destroys.
        WindowHost& host = host_;
        // An exit during the restart can destroy this window, so only the local host reference and
        // exitRequested are used after this call.
        host.requestRestart();
        if (!exitRequested)
            host.setToolWindowOpen(Tool::Default, false);
        break;
    }
    case 2: // "設定をファイルに保存"
        // On failure the file is unchanged and the controls keep the learner's choices.
        if (!saveDefaultsToIni())
            reportSaveFailure();
        break;
    case 3: // "メーカ推奨値に戻す"
        setRecommendedDefaults();
        break;
    default: break;
    }
}

bool DefaultWindow::event(QEvent* event)
{
    // Each activation restores the top layer that leaveTopLayer removed.
    if (event->type() == QEvent::WindowActivate)
        platform::setAlwaysOnTop(this);
    return QWidget::event(event);
}

void DefaultWindow::closeEvent(QCloseEvent* event)
{
    // Gone for every caller from here on, though deleted a little later.
    windows_.forget(this);
    // Accepting lets the close go ahead, and WA_DeleteOnClose then deletes the window.
    host_.setToolWindowOpen(Tool::Default, false);
    event->accept();
}

} // namespace korvid
