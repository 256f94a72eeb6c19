#pragma once

// The message popup, the modal dialog and the beep: one set for the
// program, held by the program's owner and handed to the windows by their
// host (WindowHost::services()). The popup and the dialog are created on
// first use, owned by the main window when there is one.

#include <QPointer>
#include <QString>

#include <cstdint>
#include <filesystem>

class QSoundEffect;
class QWidget;

namespace korvid {

class MessageDialog;
class MessagePopup;
class WindowHost;

class Services {
public:
    // The popup and the dialog belong to host's main window.
    explicit Services(WindowHost& host);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The popup under the mouse pointer.
    void showMessage(const QString& text);
    // The popup at the window's top-left corner, owned by it when it is a
    // window; without a window, as showMessage.
    void showMessageAt(const QString& text, QWidget* window);
    // buttons: 1 = "OK" and "ｷｬﾝｾﾙ", anything else "OK" only. Returns 1 OK,
    // 2 ｷｬﾝｾﾙ. The message may hold line breaks (CR LF or LF).
    std::int16_t showDialog(const QString& message, std::int16_t buttons, const QString& title);

    // Opens BEEP.WAV from the program's folder; soundReady() tells whether
    // it worked.
    void openBeep();
    // Plays BEEP.WAV from its start, or the system beep when the sound is
    // not ready.
    void playBeep();
    // Lets the opened sound go, as when the board window that plays it is
    // destroyed at a restart: until the next openBeep, a beep is silent
    // while the sound is ready (and still the system beep while it is not).
    void closeBeep();
    // The sound file was opened without an error.
    bool soundReady() const { return soundReady_; }

    // The popup frmMessage and the dialog frmDialog: created on first use,
    // or null when they do not exist (they go with the window that owns them).
    MessagePopup* popup();
    MessagePopup* popupIfExists() const;
    MessageDialog* dialog();
    MessageDialog* dialogIfExists() const;

private:
    friend long beepProbeSoundFileBeeps(const Services&);
    friend void beepProbeOpenBeepFrom(Services&, const std::filesystem::path&);
    friend void beepProbeOpenSilentSound(Services&);
    friend void beepProbeForgetSound(Services&);

    void openBeepIn(const std::filesystem::path& folder);
    void releaseEffect();

    WindowHost& host_;
    QPointer<MessagePopup> popup_;
    QPointer<MessageDialog> dialog_;
    QPointer<QSoundEffect> effect_;
    bool soundReady_ = false;
    long soundFileBeeps_ = 0;
};

} // namespace korvid
