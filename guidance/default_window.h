#pragma once

// The start-up settings window frmDefault ("システムデフォルト設定"): a
// top-level window without owner that edits the settings file Korvid2.INI.
//
// Its controls are a working copy of the file: they are filled from the file
// when the window is created, and nothing touches the running simulation
// until "今すぐ設定". Its four buttons close (hide) the window, apply the
// controls to the settings record and rebuild the simulation, save the
// controls to the file, or put the recommended values into the controls.
//
// Values a hand-edited file may hold:
//   - A list value is read by its leading number, rounded half to even, and
//     a value outside the list takes the nearest position (below the first
//     item the first, past the last item the last; a number beyond 16 bits
//     reads 0). That is the position the board window gives the same value
//     at start-up, so the window shows what the simulation runs with, and
//     saving writes that position back.
//   - A flag (check box, duplex option) is set when its number is greater
//     than 0; saving writes it back as "1" or "0".
//
// The window reads the file once when it is created and answers every key
// from that copy. A save writes all eighteen keys into one fresh copy of the
// file and replaces the file once, so the file holds either the old or the
// new settings whole. A save that cannot write the file (a read-only folder
// or file, a missing folder) leaves it as it was and says so in the
// program's own dialog; the window keeps the learner's choices, so they can
// be saved again or applied with "今すぐ設定".

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace korvid {

class GuidanceWindows;
class Simulator;
struct Settings;
class WindowHost;

class DefaultWindow : public QWidget {
    Q_OBJECT

public:
    // Created hidden, its controls filled from the simulator's settings
    // file; it tells its set when it goes.
    DefaultWindow(Simulator& sim, WindowHost& host, GuidanceWindows& windows);
    ~DefaultWindow() override;

    // 0 "通信ケーブルをすべて接続", 1 "メモリ全域00Hクリア実行", 2 "レジスタ",
    // 3 "レジスタヒント", 4 "コントロール+DI+DO", 5 "C1～C7", 6 "DRC".
    QCheckBox* chkDef(int index) const;
    QCheckBox* chkCascade() const { return chkCascade_; }
    QRadioButton* optHF(int index) const; // 0 "全2重", 1 "半2重"
    QComboBox* cmbCPUType() const { return cmbCPUType_; }
    // 0 Board No2, 2 Board No1, 4 Board No4; other indexes give nullptr.
    QComboBox* cmbSA(int index) const;
    QComboBox* cmbClockDEF10() const { return cmbClockDEF10_; }
    QComboBox* cmbClockDEF40() const { return cmbClockDEF40_; }
    QComboBox* cmbClockDEF20() const { return cmbClockDEF20_; }
    QComboBox* cmbIOS() const { return cmbIOS_; }
    QComboBox* cmbMode() const { return cmbMode_; } // hidden
    // 0 "閉じる", 1 "今すぐ設定", 2 "設定をファイルに保存", 3 "メーカ推奨値に戻す".
    QPushButton* cmdAction(int index) const;

public slots:
    void cmdAction_Click(int index);

protected:
    // Each activation keeps the window above the others.
    bool event(QEvent* event) override;
    // The title-bar close gives the tool label its click cursor back and
    // destroys the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();

    void fillCPUTypeList();
    void fillClockLists();
    void fillSALists();
    void fillIOSList();
    void fillCounterModeList();

    // Controls from the file (at creation only).
    void loadDefaultsFromIni();
    // Controls to the file, all keys in one replacement; false when the
    // file could not be written (it is then unchanged).
    bool saveDefaultsToIni();
    // Controls to the settings record.
    void applyDefaultsToSettings();
    // A settings record into the controls (the inverse of the above).
    void showSettings(const Settings& s);
    // The recommended values into the controls only.
    void setRecommendedDefaults();

    // Tells the learner that the file could not be written.
    void reportSaveFailure();

    Simulator& sim_;
    WindowHost& host_;
    GuidanceWindows& windows_;

    std::array<QCheckBox*, 7> chkDef_{};
    QCheckBox* chkCascade_ = nullptr;
    std::array<QRadioButton*, 2> optHF_{};
    QComboBox* cmbCPUType_ = nullptr;
    std::array<QComboBox*, 5> cmbSA_{}; // elements 0, 2 and 4
    QComboBox* cmbClockDEF10_ = nullptr;
    QComboBox* cmbClockDEF40_ = nullptr;
    QComboBox* cmbClockDEF20_ = nullptr;
    QComboBox* cmbIOS_ = nullptr;
    QComboBox* cmbMode_ = nullptr;
    QLabel* lblModeTitle_ = nullptr;
    std::array<QPushButton*, 4> cmdAction_{};
};

} // namespace korvid
