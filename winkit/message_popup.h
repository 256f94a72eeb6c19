#pragma once

// frmMessage: the small yellow popup of showMessage and showMessageAt. It
// shows one text for about two seconds, counted by timErase in its tag
// (remaining whole seconds), or until it is clicked.

#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace korvid {

class Services;

class MessagePopup : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)

public:
    // Created hidden, owned by owner (none when null); its beep is the one of
    // services. Services::popup() creates the program's one popup.
    MessagePopup(Services& services, QWidget* owner);
    ~MessagePopup() override;

    QLabel* lblMessage() const { return lblMessage_; }
    QTimer* timErase() const { return timErase_; }
    // Remaining seconds as text: "2" when shown, counted down to "0".
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Sizes the popup to text, centres it horizontally on anchor (screen
    // pixels) one popup height plus 3 pixels below it, beeps and shows it,
    // owned by owner (no owner when null).
    void showText(const QString& text, QPoint anchor, QWidget* owner);

    // Handlers.
    void Form_Activate();  // the countdown starts: timErase 1000 ms
    void timErase_Timer(); // one second less; hides the popup at 0
    void Form_Click();     // popup or label clicked: hides it at once

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Services& services_;
    QLabel* lblMessage_ = nullptr;
    QTimer* timErase_ = nullptr;
    QString tag_;
    bool pressed_ = false;
};

} // namespace korvid
