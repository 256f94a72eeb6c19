// The message popup, the modal dialog and the beep, on the offscreen platform.

#include "platform/qt/platform.h"
#include "support/modal_answerer.h"
#include "support/stand_in_host.h"
#include "support/text_ink.h"
#include "winkit/beep_probe.h"
#include "winkit/dialog.h"
#include "winkit/message_popup.h"
#include "winkit/services.h"
#include "winkit/window_parts.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace korvid {
namespace {

// Climbs three folders up from this source file's path, from the file to its folder, then to
// tests, then to the folder holding tests, and appends data. The shipped BEEP.WAV is read from
// there.
std::filesystem::path shippedDataFolder()
{
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

// Where the popup must stand for a text anchored at (x, y): centred on x,
// its top one popup height plus 3 pixels below y.
QRect expectedPopupGeometry(const QString& text, QPoint anchor)
{
    // Sizes come from the regular 12-point face. Positions are worked out in twips, 15 to a pixel,
    // and only the final sum goes through px. So a half-pixel from an odd width, such as width 5
    // giving 37.5 twips, is rounded once.
    const QSize label =
        platform::labelTextSize(platform::windowsFont(platform::kMsPGothic, 12), text);
    // Four extra pixels give the 2-pixel margin on each side around a label placed at (2, 2).
    const int width = label.width() + 4;
    const int height = label.height() + 4;
    // Example: pointer x 400 and width 200 give 6000 - 1500 = 4500 twips, which is a left edge of
    // 300 pixels. Nothing clamps the result, so a pointer near the left edge can give a negative
    // left.
    const int left = px(anchor.x() * 15.0 - width * 15.0 / 2.0);
    // Example: pointer y 300 and height 20 give 303 * 15 + 300 = 4845 twips, which is a top of 323
    // pixels.
    const int top = px((anchor.y() + 3) * 15.0 + height * 15.0);
    return QRect(left, top, width, height);
}

// The popup, the dialog and the beep of a stand-in host: no main window, so
// only the services own them.
class ServicesTest : public ::testing::Test {
protected:
    // The popup, dialog and beep under test are all reached through this host's services.
    Services& services() { return host_.services(); }

private:
    test::StandInHost host_;
};

class PopupTest : public ServicesTest {
protected:
    // Every message beeps, as the beep tests count. So the sound state is reset before each popup
    // test.
    void SetUp() override { beepProbe::forgetSound(services()); }
    void TearDown() override
    {
        // The popup is hidden, not deleted: the services keep it and a later message reuses it.
        if (MessagePopup* popup = services().popupIfExists())
            popup->hide();
    }
    // Valid only after a showMessage has made the popup; before that this dereferences null.
    MessagePopup& popup() { return *services().popupIfExists(); }
};

TEST_F(PopupTest, StandsUnderThePointerSizedToItsText)
{
    const struct {
        QString text;
        QPoint pointer;
    } cases[] = {
        {"このレジスタはリードオンリーです。", {400, 300}},
        {"x", {401, 10}},                           // narrow, odd pointer column
        {"スキャン中はライトプロテクト。", {5, 5}}, // sticks out at the left: not moved back
        {"2行の\r\nメッセージ", {1000, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // If the platform did not move the pointer, the expected geometry would be computed from
        // the wrong anchor. The assertion stops the case there.
        QCursor::setPos(c.pointer);
        ASSERT_EQ(QCursor::pos(), c.pointer);
        services().showMessage(c.text);
        MessagePopup& p = popup();
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.geometry(), expectedPopupGeometry(c.text, c.pointer));
        EXPECT_EQ(p.lblMessage()->pos(), QPoint(2, 2));
        // The label holds the text with its line breaks normalized, so a "\r\n" message compares
        // against the converted form.
        EXPECT_EQ(p.lblMessage()->text(), platform::normalizeLineBreaks(c.text));
        EXPECT_EQ(QFontInfo(p.lblMessage()->font()).family(), "IPAPGothic");
        // The tag counts the timer ticks left before the popup hides. With the 1000 ms interval,
        // two ticks keep it up about two seconds.
        EXPECT_EQ(p.tag(), "2");
        EXPECT_TRUE(p.timErase()->isActive());
        EXPECT_EQ(p.timErase()->interval(), 1000);
        EXPECT_EQ(p.palette().color(QPalette::Window), QColor(255, 255, 0));
    }
}

// A thin single border: one pixel of black on each edge, yellow right inside
// it, also where a pixel is two of the screen's (200 %).
TEST_F(PopupTest, HasAThinBlackBorderOnEveryEdgeAt100And200Percent)
{
    services().showMessage("スキャン中はライトプロテクト。");
    MessagePopup& p = popup();
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // The image is allocated in device pixels. With its device pixel ratio set, render paints
        // in logical coordinates scaled by the ratio.
        const QSize size = (QSizeF(p.size()) * ratio).toSize();
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        // Green matches neither the border nor the yellow, so any pixel the popup leaves unpainted
        // fails.
        image.fill(Qt::green);
        p.render(&image);
        // The one-logical-pixel border covers qCeil(ratio) device rows: 1 at 100 % and 2 at 200 %.
        const int thickness = qCeil(ratio);
        const int w = size.width(), h = size.height();
        for (int x = 0; x < w; ++x) {
            for (int d = 0; d < thickness; ++d) {
                ASSERT_EQ(image.pixelColor(x, d), QColor(Qt::black)) << "top " << x;
                ASSERT_EQ(image.pixelColor(x, h - 1 - d), QColor(Qt::black)) << "bottom " << x;
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int d = 0; d < thickness; ++d) {
                ASSERT_EQ(image.pixelColor(d, y), QColor(Qt::black)) << "left " << y;
                ASSERT_EQ(image.pixelColor(w - 1 - d, y), QColor(Qt::black)) << "right " << y;
            }
        }
        // Inside the border, between it and the text: the popup's yellow.
        EXPECT_EQ(image.pixelColor(thickness + 1, h / 2), QColor(255, 255, 0));
        EXPECT_EQ(image.pixelColor(w - thickness - 2, h / 2), QColor(255, 255, 0));
    }
}

// The timer's handler is called directly, so the test steps through ticks without waiting on real
// time.
TEST_F(PopupTest, TwoTicksHideItAndLaterTicksDoNothing)
{
    services().showMessage("このレジスタはリードオンリーです。");
    MessagePopup& p = popup();
    // The first tick only counts the tag down from 2 to 1 and keeps the timer running.
    p.timErase_Timer();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.tag(), "1");
    EXPECT_TRUE(p.timErase()->isActive());
    p.timErase_Timer();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.tag(), "0");
    EXPECT_FALSE(p.timErase()->isActive());
    // A tick after hiding leaves the tag at 0 and does not count below it.
    p.timErase_Timer();
    EXPECT_EQ(p.tag(), "0");
}

TEST_F(PopupTest, AClickOnThePopupOrItsLabelHidesItAtOnce)
{
    // Point (1, 1) lies in the 2-pixel margin outside the label, so that click lands on the popup
    // itself rather than on its label.
    for (const bool onLabel : {false, true}) {
        SCOPED_TRACE(onLabel ? "label" : "margin");
        services().showMessage("クリックで消えます。");
        MessagePopup& p = popup();
        ASSERT_TRUE(p.isVisible());
        if (onLabel)
            QTest::mouseClick(&p, Qt::LeftButton, {}, p.lblMessage()->geometry().center());
        else
            QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(p.tag(), "0");
        EXPECT_FALSE(p.timErase()->isActive());
    }
}

// The tag is first brought to 1 so the test can show that the second message raises it back to 2.
// After that, two full ticks are needed again.
TEST_F(PopupTest, ASecondMessageMovesItAndStartsTheTwoSecondsAgain)
{
    QCursor::setPos(200, 200);
    services().showMessage("最初");
    MessagePopup& p = popup();
    p.timErase_Timer();
    ASSERT_EQ(p.tag(), "1");

    const QString second = "二番目のずっと長いメッセージです。";
    QCursor::setPos(600, 400);
    services().showMessage(second);
    EXPECT_EQ(&p, services().popupIfExists()); // reused, not made anew
    EXPECT_EQ(p.tag(), "2");
    EXPECT_EQ(p.geometry(), expectedPopupGeometry(second, {600, 400}));
    p.timErase_Timer();
    EXPECT_TRUE(p.isVisible());
    p.timErase_Timer();
    EXPECT_FALSE(p.isVisible());
}

TEST_F(PopupTest, AtAWindowItStandsAtTheCornerOwnedByThatWindow)
{
    // A frameless dialog, so its frame's top-left corner is the corner set here, (300, 250).
    QWidget dialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setGeometry(300, 250, 200, 100);
    dialog.show();
    const QString text = "入力値が範囲外です。";
    // The anchor is the window's frame corner rather than the pointer, and the popup becomes that
    // window's child.
    services().showMessageAt(text, &dialog);
    MessagePopup* p = services().popupIfExists();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parentWidget(), &dialog);
    EXPECT_EQ(p->geometry(), expectedPopupGeometry(text, dialog.frameGeometry().topLeft()));
    EXPECT_EQ(p->tag(), "2");
}

TEST_F(PopupTest, ANewPopupIsMadeAfterItsOwnerWasDestroyed)
{
    // The owner is made on the heap because the test deletes it partway through.
    auto* owner = new QWidget(nullptr, Qt::Dialog);
    owner->setGeometry(100, 100, 50, 50);
    owner->show();
    services().showMessageAt("a", owner);
    // QPointer goes null when the popup is destroyed. The popup dies with its owner as its child.
    QPointer<MessagePopup> first(services().popupIfExists());
    ASSERT_TRUE(first);
    delete owner;
    EXPECT_FALSE(first);
    EXPECT_EQ(services().popupIfExists(), nullptr);
    // With a null window the popup is made anew and placed at the pointer.
    services().showMessageAt("b", nullptr); // no window: at the pointer, no crash
    ASSERT_NE(services().popupIfExists(), nullptr);
    EXPECT_TRUE(services().popupIfExists()->isVisible());
}

// The name becomes the test's suffix. A buttons value of 1 means OK and Cancel; any other value,
// such as 7, means OK only.
struct DialogCase {
    const char* name;
    QString message;
    std::int16_t buttons;
};

class DialogTest : public ::testing::TestWithParam<DialogCase> {
protected:
    // The dialog beeps once on showing. With the sound forgotten, that beep shows up in the system
    // beep count.
    void SetUp() override { beepProbe::forgetSound(services()); }
    Services& services() { return host_.services(); }

private:
    test::StandInHost host_;
};

TEST_P(DialogTest, IsSizedToTheMessageWithButtonsAtTheBottom)
{
    const DialogCase& c = GetParam();
    MessageDialog& dialog = *services().dialog();
    // prepare lays the dialog out for a message without showing it, so sizes can be read directly.
    dialog.prepare(c.message, c.buttons, "   警 告");

    const QFont font = platform::windowsFont(platform::kMsPGothic, 12, true);
    // A trailing line break is measured as well, so the label holds one empty line after the
    // message. Its text therefore ends in "\n".
    const QSize label = platform::labelTextSize(font, c.message + "\r\n");
    EXPECT_EQ(dialog.lblMessage()->text(), platform::normalizeLineBreaks(c.message) + "\n");
    EXPECT_EQ(dialog.lblMessage()->size(), label);
    EXPECT_EQ(dialog.lblMessage()->pos(), QPoint(16, 30));

    // The 480 twips are the 32 pixels of margin checked elsewhere, and the floor is 6060 twips, or
    // 404 pixels. Example: a label 300 pixels wide gives 4980 twips, so the width is 404; a label
    // 400 pixels wide gives 6480 twips, or 432 pixels.
    const int widthTw = std::max(label.width() * 15 + 480, 6060);
    const int heightTw = label.height() * 15 + 1150;
    EXPECT_EQ(dialog.size(), QSize(px(widthTw), px(heightTw)));
    EXPECT_GE(dialog.width(), 404);
    EXPECT_EQ(dialog.lblDialogTitle()->text(), "   警 告");
    // The title strip spans the full width and is 20 pixels high at the top.
    EXPECT_EQ(dialog.lblDialogTitle()->geometry(), QRect(0, 0, dialog.width(), 20));

    QPushButton* ok = dialog.cmdAction(0);
    QPushButton* cancel = dialog.cmdAction(1);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->text(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(ok->size(), QSize(81, 25));
    // 8 pixels between the buttons' bottom and the dialog's lower edge, in
    // client coordinates as the layout counts them.
    const int top = px(heightTw - 375 - 120);
    EXPECT_EQ(ok->y(), top);
    // The centre is rounded to a whole twip before the offsets are applied. Example: 6060 gives
    // 3030.
    const double centre = std::nearbyint(widthTw / 2.0);
    if (c.buttons == 1) {
        EXPECT_FALSE(cancel->isHidden());
        EXPECT_EQ(cancel->y(), top);
        // An 81-pixel button is 1215 twips. OK ends at centre - 151.875 and Cancel starts at
        // centre + 151.875, so the gap is 303.75 twips, or 20.25 pixels, which is 81 / 4.
        EXPECT_EQ(ok->x(), px(centre - 1366.875));
        EXPECT_EQ(cancel->x(), px(centre + 151.875));
        // Symmetric about the middle, a quarter button apart.
        EXPECT_NEAR((ok->x() + cancel->x() + cancel->width()) / 2.0, widthTw / 30.0, 1.0);
        EXPECT_NEAR(cancel->x() - (ok->x() + ok->width()), 81 / 4.0, 1.0);
    } else {
        EXPECT_TRUE(cancel->isHidden());
        // 607.5 is half of the 1215-twip button, so a lone OK is centred.
        EXPECT_EQ(ok->x(), px(centre - 607.5));
        EXPECT_NEAR(ok->x() + ok->width() / 2.0, widthTw / 30.0, 1.0);
    }
}

TEST_P(DialogTest, ReturnsThePressedButtonAfterOneBeep)
{
    const DialogCase& c = GetParam();
    // Index 1 is Cancel and is pressed only when Cancel is shown. showDialog answers with the
    // index plus one.
    const int button = c.buttons == 1 ? 1 : 0;
    // The count is taken before the dialog opens so only its own beep is compared.
    const long systemBeeps = beepProbe::systemBeeps();
    // Presses the button once the dialog's modal show runs.
    test::ModalAnswerer<MessageDialog> press([this] { return services().dialogIfExists(); },
                                             [button](MessageDialog& dialog) {
                                                 EXPECT_TRUE(dialog.isModal());
                                                 // Esc is not a way out: only the buttons close the
                                                 // dialog.
                                                 QTest::keyClick(&dialog, Qt::Key_Escape);
                                                 EXPECT_TRUE(dialog.isVisible());
                                                 QTest::mouseClick(dialog.cmdAction(button),
                                                                   Qt::LeftButton);
                                             });
    // Example: an OK/Cancel case presses Cancel, and showDialog returns 2.
    EXPECT_EQ(services().showDialog(c.message, c.buttons, "切り替え確認"), button + 1);
    EXPECT_EQ(services().dialogIfExists()->p_PushedButton, button + 1);
    EXPECT_FALSE(services().dialogIfExists()->isVisible());
    // Exactly one beep per dialog, with no beep from the Esc key or the click.
    EXPECT_EQ(beepProbe::systemBeeps(), systemBeeps + 1);
}

// The lambda turns each case's name into the test name suffix, such as Messages/DialogTest.Empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, DialogTest,
    ::testing::Values(
        DialogCase{"OneLineOk", "設定を変更します。", 0},
        DialogCase{"OneLineOkCancel", "設定を変更します。", 1},
        DialogCase{"ButtonsOtherThanOneMeanOkOnly", "設定を変更します。", 7},
        DialogCase{"ThreeLines", "１行目です。\r\n２行目です。\r\n３行目です。", 1},
        DialogCase{
            "LongLine",
            "この設定ではボードのボーレートがセンターボードと一致しないため、スキャンしても応答がありません。",
            0},
        DialogCase{"Empty", "", 1}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

// Every line of the bold message adds one line of the regular face (the
// Windows line height), not the bold family's taller one.
TEST_F(ServicesTest, MoreLinesMakeTheDialogTallerAndALongLineWider)
{
    MessageDialog& dialog = *services().dialog();
    // This is the regular face's line height, which the height formula uses, not the bold face's.
    const int lineHeight = QFontMetrics(platform::windowsFont(platform::kMsPGothic, 12)).height();
    dialog.prepare("一行", 0, "t");
    const QSize oneLine = dialog.size();
    // One short line stays at the 404-pixel width floor.
    EXPECT_EQ(oneLine.width(), 404);
    dialog.prepare("一行\r\n二行\r\n三行", 0, "t");
    // Each added line adds lineHeight * 15 twips to the formula, so two added lines add exactly 2
    // * lineHeight pixels.
    EXPECT_EQ(dialog.height() - oneLine.height(), 2 * lineHeight);
    // Sixty full-width characters are wide enough to pass the width floor.
    dialog.prepare(QString(60, QChar(0x3042)), 0, "t"); // 60 full-width characters
    EXPECT_GT(dialog.width(), 404);
    // 32 pixels is the 480-twip margin from the width formula.
    EXPECT_EQ(dialog.width(), dialog.lblMessage()->width() + 32);
}

// A three-line warning: the dialog is as high as its own formula gives
// for four lines (the message and the empty line after it) of the regular
// face's line height: the lines' height in twips and 1150 twips more. On
// the screen its lines stand one such line apart, at 100 % and 200 %.
TEST_F(ServicesTest, AThreeLineWarningsLinesStandOneRegularLineApart)
{
    MessageDialog& dialog = *services().dialog();
    dialog.prepare("一一一一\r\n一一一一\r\n一一一一", 0, "   警 告");
    const int line = QFontMetrics(platform::windowsFont(platform::kMsPGothic, 12)).height();
    // Four lines: the three lines of the message plus the empty line after it.
    EXPECT_EQ(dialog.lblMessage()->height(), 4 * line);
    EXPECT_EQ(dialog.height(), px(4 * line * 15 + 1150));
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "at ratio " << ratio);
        // Ink is measured in device pixels, so every distance scales by the ratio.
        const std::vector<int> tops =
            test::inkBandTops(test::drawnOnWhite(*dialog.lblMessage(), ratio));
        ASSERT_EQ(tops.size(), 3u);
        EXPECT_LT(tops[0], ratio * line); // the first line in the first line box
        EXPECT_EQ(tops[1] - tops[0], ratio * line);
        EXPECT_EQ(tops[2] - tops[1], ratio * line);
    }
}

class BeepTest : public ServicesTest {
protected:
    // Reset afterwards too, so a sound opened by a test here does not reach later tests.
    void TearDown() override { beepProbe::forgetSound(services()); }
    // A fresh empty folder per test, removed with the fixture.
    QTemporaryDir folder;
};

TEST_F(BeepTest, WithoutTheSoundFileEveryBeepIsTheSystemBeep)
{
    ASSERT_TRUE(folder.isValid());
    // A ready sound is set up first, so the next opening can be seen to clear readiness.
    beepProbe::openSilentSound(services()); // ready until the next opening
    ASSERT_TRUE(services().soundReady());
    // The folder holds no BEEP.WAV.
    beepProbe::openBeepFrom(services(), folder.path().toStdString());
    EXPECT_FALSE(services().soundReady());
    const long system = beepProbe::systemBeeps();
    const long sound = beepProbe::soundFileBeeps(services());
    // playBeep and the message's own beep make two beeps, both system beeps.
    services().playBeep();
    services().showMessage("ビープ");
    EXPECT_EQ(beepProbe::systemBeeps(), system + 2);
    EXPECT_EQ(beepProbe::soundFileBeeps(services()), sound);
    // The beep fixture has no popup teardown, so the popup shown here is hidden by hand.
    services().popupIfExists()->hide();
}

TEST_F(BeepTest, AFileThatIsNoSoundIsNotReady)
{
    QFile file(QDir(folder.path()).filePath("BEEP.WAV"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given explicitly because the literal holds zero bytes that would otherwise end
    // it. Only the RIFF and WAVE marks are real; the rest is junk.
    file.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 20);
    file.close();
    beepProbe::openBeepFrom(services(), folder.path().toStdString());
    EXPECT_FALSE(services().soundReady());
    const long system = beepProbe::systemBeeps();
    services().playBeep();
    EXPECT_EQ(beepProbe::systemBeeps(), system + 1);
}

TEST_F(BeepTest, TheShippedSoundIsAShortPcmWave)
{
    QFile file(QString::fromStdString((shippedDataFolder() / "BEEP.WAV").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // 44 bytes is the header up to the start of the data chunk's samples, at the offsets read
    // below.
    ASSERT_GE(wav.size(), 44);
    EXPECT_LT(wav.size(), 16 * 1024);
    // WAV fields are little-endian, so the helpers assemble the low byte first.
    auto u16 = [&](int at) { return quint16(uchar(wav[at]) | uchar(wav[at + 1]) << 8); };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u16(34), 16); // bits
    EXPECT_EQ(wav.mid(36, 4), "data");
    // Data bytes divided by the sample rate at offset 24 times 2 bytes per mono 16-bit frame.
    // Example: 4410 bytes at 22050 Hz is 0.1 s.
    const double seconds = double(u32(40)) / (u32(24) * 2);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.2);
    // The data chunk runs exactly to the end of the file, with nothing after it.
    EXPECT_EQ(u32(40) + 44, quint32(wav.size()));
}

TEST_F(BeepTest, TheShippedSoundPlaysWhereThereIsAnAudioOutput)
{
    beepProbe::openBeepFrom(services(), shippedDataFolder());
    const long system = beepProbe::systemBeeps();
    const long sound = beepProbe::soundFileBeeps(services());
    services().playBeep();
    services().playBeep(); // again while the first may still sound: started anew
    // Without an audio output the sound is not ready and both beeps fall back to the system beep.
    // With an output, both come from the file.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        EXPECT_FALSE(services().soundReady());
        EXPECT_EQ(beepProbe::systemBeeps(), system + 2);
    } else {
        EXPECT_TRUE(services().soundReady());
        EXPECT_EQ(beepProbe::soundFileBeeps(services()), sound + 2);
        EXPECT_EQ(beepProbe::systemBeeps(), system);
    }
}

TEST_F(BeepTest, AfterTheSoundWentWithItsWindowABeepIsSilent)
{
    // As during a restart: the sound was ready, its player is gone.
    beepProbe::openSilentSound(services());
    // After closing, neither the system count nor the sound-file count moves.
    services().closeBeep();
    const long system = beepProbe::systemBeeps();
    const long sound = beepProbe::soundFileBeeps(services());
    services().playBeep();
    EXPECT_EQ(beepProbe::systemBeeps(), system);
    EXPECT_EQ(beepProbe::soundFileBeeps(services()), sound);
}

} // namespace
} // namespace korvid
