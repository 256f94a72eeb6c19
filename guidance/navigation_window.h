#pragma once

// The tour player frmNavigation ("Navigation"): a strip at the bottom right
// of the screen, always on top, that shows a tour page by page while the
// learner works in the other windows. A page is three lines of the script:
// the first two are shown, one per text row, the third is the author's own.
// Inside a shown line "&", "#" and "\" switch the colour of what follows to
// black, blue and red.

#include <QColor>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QLabel;

namespace korvid {

class GuidanceWindows;

// One text row picNav(n): keeps what was printed on it (persistent
// drawing) and paints the pieces one after the other from its left edge.
class NaviTextRow : public QWidget {
    Q_OBJECT

public:
    struct Piece {
        QString text;
        QColor color;
    };

    explicit NaviTextRow(QWidget* parent);

    void clear(); // nothing printed, text colour black
    void setTextColor(const QColor& color) { textColor_ = color; }
    QColor textColor() const { return textColor_; }
    // Prints text after what is printed already, in the text colour.
    void print(const QString& text);

    const QVector<Piece>& pieces() const { return pieces_; }
    QString plainText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<Piece> pieces_;
    QColor textColor_ = Qt::black;
};

class NavigationWindow : public QWidget {
    Q_OBJECT

public:
    // Created hidden; it reads the scripts of its set's navigator folder,
    // opens its set's tour list and tells its set when it goes.
    explicit NavigationWindow(GuidanceWindows& windows);
    ~NavigationWindow() override;

    // Loads the script sFileName of the navigator folder and shows page 1;
    // the window is not shown. Returns false, changing nothing, when the
    // script cannot be read or is too large (guidance/small_text_file.h), or
    // sFileName is no plain file name (guidance/plain_file_name.h).
    bool setNavigation(const QString& sFileName);
    // The same with the script's lines already read.
    void setNavigationLines(const QStringList& lines);
    // The pages of a script of these lines: three lines each, a last group
    // of one or two lines is no page.
    static int pageCountOf(const QStringList& lines) { return int(lines.size() / 3); }

    void cmdAction_Click(int index); // 0 Back, 1 Next, 2 to Menu List, 3 Navi 終了

    // The script's lines from element 1 on (element 0 stays empty).
    const QStringList& naviLines() const { return naviLines_; }
    int naviPage() const { return naviPage_; }
    int naviPageCount() const { return naviPageCount_; }

    NaviTextRow* picNav(int index) const { return picNav_[index]; }
    QPushButton* cmdAction(int index) const { return cmdAction_[index]; }
    QLabel* lblIndex() const { return lblIndex_; }

    // The colour markers: "&" black, "#" blue, "\" red.
    static QColor markerColor(QChar marker);
    // Prints line on row, switching colours at the markers; the markers
    // themselves are not printed. The row starts in its current colour.
    static void printColoredLine(NaviTextRow* row, const QString& line);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void clearPages();
    void showPage(int page);
    void updatePageButtons();

    GuidanceWindows& windows_;
    QStringList naviLines_{QString()};
    int naviPage_ = 1;
    int naviPageCount_ = 0;
    bool placeByFrame_ = false; // shown, not yet placed by its real frame

    NaviTextRow* picNav_[2] = {nullptr, nullptr};
    QPushButton* cmdAction_[4] = {nullptr, nullptr, nullptr, nullptr};
    QLabel* lblIndex_ = nullptr;
};

} // namespace korvid
