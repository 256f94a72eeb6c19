#pragma once

// The tour list frmNaviList ("Navigator List"): a modal top-level window
// with the titles of the tours. "Navigation Start" puts the recommended
// settings into the settings record, rebuilds the simulation and starts the
// chosen tour in the player; a tour whose script cannot be read is refused
// with a message and nothing changes.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace korvid {

class NaviListWindow : public QDialog {
    Q_OBJECT

public:
    // The refusal of a tour whose script is missing; tests replace it to
    // answer without a modal loop. Gets the list window, the title and the
    // text.
    using Refusal = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
    static Refusal showRefusal;
    static void systemRefusal(QWidget* parent, const QString& title, const QString& text);

    NaviListWindow(); // created hidden, the list filled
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

    QLabel* instruction_ = nullptr;
    QListWidget* lstTitle_ = nullptr;
    QLabel* indexMessage_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QLabel* startNote_ = nullptr;
    QLabel* screenNote_ = nullptr;
};

NaviListWindow* naviListWindow();
bool naviListWindowExists();
bool naviListWindowShown();
void destroyNaviListWindow(); // at exit; no close handling

// The player's "to Menu List": shows the tour list modally where it was
// last placed (at the bottom right of the screen when it is new) and
// returns when it closes.
void openNaviListFromPlayer();

} // namespace korvid
