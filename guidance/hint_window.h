#pragma once

// The register hint window frmHint ("Register Hint"): a child window in the
// main window's client area with one tab per hint page (tabHint) above the
// picture box picHint that shows the current page's picture. The pages come
// from the index "RegsterHint.TXT" in the folder "HintData" beside the
// program, read once when the window is created. Its title-bar close only
// hides it.
//
// The index is text in the Japanese ANSI code page: a line starting with ";"
// is a comment, an empty line is skipped, every other line is a page whose
// picture file name runs up to the first TAB and whose caption runs from
// there to the next TAB (further fields are ignored). A line without a TAB
// is a page captioned with its file name.

#include <QMdiSubWindow>
#include <QPixmap>
#include <QString>

#include <vector>

class QLabel;
class QMdiArea;
class QTabBar;

namespace korvid {

class RowTabBar;

class GuidanceWindows;
class WindowHost;

// One page of the index: its picture file and caption. Its picture is read
// only when it is shown (HintWindow below).
struct HintPage {
    QString fileName;
    QString caption;
};

// What the index in `folder` gives: its pages in order, or `indexRead`
// false when the index could not be read, `tooLarge` too when it was
// refused as too large (then there are no pages). The index is read
// through readSmallTextFile (guidance/small_text_file.h), which bounds what
// it can hold.
struct HintIndex {
    bool indexRead = false;
    bool tooLarge = false;
    std::vector<HintPage> pages;
};
HintIndex loadHintIndex(const QString& folder);
// The picture of a page: the file of that name in the folder, null when it
// cannot be loaded, is larger than a picture may be
// (resources/picture_scale.h), or the name is no plain file name of the
// folder (guidance/plain_file_name.h). Every hint picture is loaded here.
QPixmap loadHintPicture(const QString& folder, const QString& fileName);

// What the pictures the hint window keeps may take, in bytes: those of the
// pages shown last, the current page's always.
inline constexpr qsizetype kKeptHintPictureBytes = 32 * 1024 * 1024;

// The folder "HintData" beside the program, and the index's file name.
QString hintFolder();
inline constexpr const char* kHintIndexFileName = "RegsterHint.TXT";

class HintWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // Created hidden in the client area, its pages loaded from the hint
    // folder (or the one given); it tells its set when it goes.
    HintWindow(WindowHost& host, GuidanceWindows& windows, QMdiArea* area);
    HintWindow(WindowHost& host, GuidanceWindows& windows, QMdiArea* area, const QString& folder);
    ~HintWindow() override;

    // Fills the pages from the index in the hint folder (or the one given);
    // always ends. A missing, unreadable or too large index leaves no page
    // and says so in the picture box; a picture that cannot be loaded leaves only its
    // own page without a picture. Tab 0 becomes current.
    //
    // A page's picture is read from its file when the page is first shown
    // (or asked for by pagePicture) and kept while the pictures kept take
    // no more than kKeptHintPictureBytes: however many pages the index
    // names, the window holds the pictures of a few.
    void initHint();
    void initHint(const QString& folder);

    // The tabs, standing in rows of eight (a RowTabBar,
    // guidance/row_tab_bar.h).
    QTabBar* tabHint() const;
    QLabel* picHint() const { return picHint_; }
    int pageCount() const { return static_cast<int>(ilsHint_.size()); }
    // The picture of page p (null for a page without one or no such page),
    // read as when the page is shown.
    QPixmap pagePicture(int p) const;
    // The bytes the pictures kept take.
    qsizetype keptPictureBytes() const;

    // The tab control's event when the current tab changes: the picture box
    // shows the current page's picture.
    void tabHint_Click();

protected:
    // Hides the window and gives the tool label its click cursor back.
    void closeEvent(QCloseEvent* event) override;

private:
    // Sizes the window to hold the rows of tabs and the picture box.
    void fitTabRows();

    WindowHost& host_;
    GuidanceWindows& windows_;
    RowTabBar* tabHint_;
    QLabel* picHint_;
    // The picture of page p, from the pictures kept or read and kept.
    QPixmap pictureOf(int p) const;

    std::vector<HintPage> ilsHint_; // page p at element p
    QString folder_;                // where the pictures are read
    // The pictures read, the page shown last first (a null picture for a
    // page whose picture did not read).
    struct KeptPicture {
        int page;
        QPixmap picture;
    };
    mutable std::vector<KeptPicture> kept_;
    bool indexRead_ = false;
    bool indexTooLarge_ = false;
};

} // namespace korvid
