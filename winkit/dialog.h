#pragma once

// frmDialog: the program's own modal dialog of showDialog: a yellow box with
// a title line, the message and "OK", or "OK" and "ｷｬﾝｾﾙ".

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace korvid {

class Services;
class WindowHost;

class MessageDialog : public QDialog {
    Q_OBJECT

public:
    // Created hidden, owned by host's main window when there is one; it beeps
    // through the host's services and shows itself over host's main window.
    // Services::dialog() creates the program's one dialog.
    MessageDialog(WindowHost& host, QWidget* owner);
    ~MessageDialog() override;

    QLabel* lblDialogTitle() const { return lblDialogTitle_; }
    QLabel* lblMessage() const { return lblMessage_; }
    QPushButton* cmdAction(int index) const; // 0 "OK", 1 "ｷｬﾝｾﾙ"; null otherwise
    // Inside the border: the area the title, message and buttons are placed in.
    QWidget* clientArea() const { return client_; }

    // The button that closed the dialog last: 1 "OK", 2 "ｷｬﾝｾﾙ", 0 other.
    std::int16_t p_PushedButton = 0;

    // Sizes the dialog to message and lays out its buttons (buttons 1: both,
    // otherwise "OK" only), without showing it.
    void prepare(const QString& message, std::int16_t buttons, const QString& title);
    // prepare, beep, then show modal over the main window; returns p_PushedButton.
    std::int16_t ask(const QString& message, std::int16_t buttons, const QString& title);

    void cmdAction_Click(int index);

public slots:
    // Esc does nothing: only the buttons close the dialog.
    void reject() override;

private:
    void centreOverOwner();

    WindowHost& host_;
    QWidget* client_ = nullptr;
    QLabel* lblDialogTitle_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    std::array<QPushButton*, 2> cmdAction_{};
};

} // namespace korvid
