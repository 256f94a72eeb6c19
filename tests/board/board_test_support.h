#pragma once

// What the board window's selector, output and jumper tests share: a
// fixture that loads the board window inside the shown and active main
// window, the learner's mouse and keyboard gestures on the drawn elements
// and on the drop-down lists, and a stand-in for the learner at the modal
// dialog, who reads each dialog and presses a chosen button.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <deque>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "board/board_element.h"
#include "board/hard_window.h"
#include "platform/qt/platform.h"
#include "resources/board_pictures.h"
#include "shell/program_windows.h"
#include "shell/shell_test_support.h"
#include "support/modal_answerer.h"
#include "winkit/dialog.h"
#include "winkit/message_popup.h"
#include "winkit/window_parts.h"

namespace korvid::test {

inline QString name(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

inline QString tagOf(const QWidget* w)
{
    return w->property("tag").toString();
}

inline int pictureOf(const QWidget* w)
{
    return w->property("picture").toInt();
}

// The image list the element's picture comes from (nullptr for a drawing).
inline const pictures::ImageList* listOf(const QWidget* w)
{
    auto* picture = qobject_cast<const BoardPicture*>(w);
    return picture ? picture->imageList() : nullptr;
}

// One dialog as the learner saw it.
struct SeenDialog {
    QString title;
    QString message; // line breaks as "\n", without the dialog's own last one
    bool withCancel = false;

    bool operator==(const SeenDialog&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SeenDialog& d)
{
    return os << "[" << d.title.toStdString() << "] " << d.message.toStdString()
              << (d.withCancel ? " (OK/ｷｬﾝｾﾙ)" : " (OK)");
}

// A message as the dialog shows it.
inline QString shownMessage(QString message)
{
    return message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Answers every modal dialog of showDialog as soon as it runs: records what
// it shows and presses the next scripted button (0 "OK", 1 "ｷｬﾝｾﾙ"), "OK"
// when the script has run out. So no test can hang on a dialog.
class DialogAnswerer {
public:
    void script(std::initializer_list<int> buttons) { buttons_.assign(buttons); }
    std::vector<SeenDialog> take()
    {
        std::vector<SeenDialog> seen;
        seen.swap(seen_);
        return seen;
    }

private:
    void answer(MessageDialog& dialog)
    {
        QString message = dialog.lblMessage()->text();
        while (message.endsWith(QLatin1Char('\n')))
            message.chop(1);
        QPushButton* cancel = dialog.cmdAction(1);
        seen_.push_back({dialog.lblDialogTitle()->text(), message, cancel && cancel->isVisible()});
        int button = 0;
        if (!buttons_.empty()) {
            button = buttons_.front();
            buttons_.pop_front();
        }
        QTest::mouseClick(dialog.cmdAction(button), Qt::LeftButton);
    }

    std::deque<int> buttons_;
    std::vector<SeenDialog> seen_;
    // Any program dialog up modally: the program's own, or one of a stand-in
    // host's services.
    ModalAnswerer<MessageDialog> answerer_{
        [] { return qobject_cast<MessageDialog*>(QApplication::activeModalWidget()); },
        [this](MessageDialog& d) { answer(d); }, ModalAnswerer<MessageDialog>::Times::EveryLook};
};

class BoardTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        answerer_ = std::make_unique<DialogAnswerer>();
    }
    void TearDown() override
    {
        if (MessagePopup* popup = programWindows().services().popupIfExists())
            popup->hide();
        answerer_.reset();
        ShellTest::TearDown();
    }

    // The board window loaded afresh from the settings record, in the shown
    // and active main window (lists take the focus only in an active
    // window). stationAddress holds list positions, as the settings file
    // gives them.
    HardWindow* loadBoard()
    {
        MainWindow* main = shownMainWindow();
        main->resize(1280, 1000);
        boardWindows().destroyHardWindow();
        HardWindow* board = boardWindows().hardWindow();
        QApplication::setActiveWindow(main);
        QCoreApplication::processEvents();
        return board;
    }

    template <typename T = QWidget>
    T* el(const QString& elementName)
    {
        T* w = boardWindows().hardWindow()->findChild<T*>(elementName);
        if (w == nullptr) {
            ADD_FAILURE() << "no element " << elementName.toStdString();
            throw std::runtime_error("missing element");
        }
        return w;
    }
    QWidget* el(const char* array, int index) { return el(name(array, index)); }
    QWidget* el(const char* single) { return el(QString::fromLatin1(single)); }
    QComboBox* list(const char* listName) { return el<QComboBox>(QString::fromLatin1(listName)); }
    QComboBox* list(const char* array, int index) { return el<QComboBox>(name(array, index)); }
    QString captionText(const QString& elementName)
    {
        return el<BoardCaption>(elementName)->text();
    }

    bool shown(QWidget* w) { return w->isVisibleTo(boardWindows().hardWindow()); }

    static void pressByDoubleClick(QWidget* w)
    {
        QTest::mousePress(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
    }
    static void doubleClick(QWidget* w)
    {
        pressByDoubleClick(w);
        QTest::mouseRelease(w, Qt::LeftButton);
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // A click into a window brings it to the front; the offscreen platform
    // has no window manager to give the main window back its activation
    // when a dialog closes.
    static void activateWindowOf(QWidget* w)
    {
        if (!w->window()->isActiveWindow()) {
            QApplication::setActiveWindow(w->window());
            QCoreApplication::processEvents();
        }
    }

    // The learner clicks into an open list: it takes the focus and drops
    // down; Esc folds it up again, leaving the focus with it.
    static void focusByClick(QComboBox* list)
    {
        activateWindowOf(list);
        QTest::mouseClick(list, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (QAbstractItemView* view = list->view(); view->isVisible())
            QTest::keyClick(view, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }

    // The learner clicks into an open list, which drops down, walks to the
    // item at position with the arrow keys and takes it with Enter; the
    // list hides itself.
    static void choose(QComboBox* list, int position)
    {
        activateWindowOf(list);
        QTest::mouseClick(list, Qt::LeftButton);
        QCoreApplication::processEvents();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible()) << "the list did not drop down";
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < position; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        ASSERT_EQ(view->currentIndex().row(), position);
        QTest::keyClick(view, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Power-on registers, then a repeating scan of SAs 1 to lastSA from the
    // next step.
    static void startScan(int lastSA = 4)
    {
        sim().resetRegisters();
        sim().chipMemory[addr::SCR] = static_cast<std::uint8_t>(lastSA);
    }
    static void setMemoryWord(int a, int word)
    {
        sim().chipMemory[a] = static_cast<std::uint8_t>(word & 0xFF);
        sim().chipMemory[a + 1] = static_cast<std::uint8_t>(word >> 8);
    }

    std::vector<SeenDialog> dialogsSeen() { return answerer_->take(); }
    void answerDialogs(std::initializer_list<int> buttons) { answerer_->script(buttons); }

    // The popup's text while it is shown, else empty.
    static QString popupText()
    {
        MessagePopup* popup = programWindows().services().popupIfExists();
        return popup && popup->isVisible() ? popup->lblMessage()->text() : QString();
    }

private:
    std::unique_ptr<DialogAnswerer> answerer_;
};

} // namespace korvid::test
