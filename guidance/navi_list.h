#pragma once

// The tour list frmNaviList ("Navigator List"): a modal top-level window
// with the titles of the tours of the navigator index. "Navigation Start" puts the recommended
// settings into the settings record, rebuilds the simulation and starts the
// chosen tour in the player; a tour whose script cannot be read is refused
// with a message and nothing changes.

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace korvid {

class GuidanceWindows;
class Simulator;
class WindowHost;

class NaviListWindow : public QDialog {
    Q_OBJECT

public:
    // The refusal of a tour whose script is missing, as the program shows
    // it: a message box over the list window with the title and the text.
    // The list refuses through its set (GuidanceWindows::refuseTour).
    static void systemRefusal(QWidget* parent, const QString& title, const QString& text);

    // Created hidden, the list filled from its set's navigator index; it
    // tells its set when it goes.
    NaviListWindow(Simulator& sim, WindowHost& host, GuidanceWindows& windows);
    ~NaviListWindow() override;

    QListWidget* lstTitle() const { return lstTitle_; }
    // Over the empty list when the tour index could not be read or was too
    // large: what went wrong; hidden otherwise.
    QLabel* lblIndexMessage() const { return indexMessage_; }
    QPushButton* cmdStart() const { return cmdStart_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    void cmdStart_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillTitleList();

    Simulator& sim_;
    WindowHost& host_;
    GuidanceWindows& windows_;
    QLabel* instruction_ = nullptr;
    QListWidget* lstTitle_ = nullptr;
    QLabel* indexMessage_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QLabel* startNote_ = nullptr;
    QLabel* screenNote_ = nullptr;
};

} // namespace korvid
