#pragma once

// The fonts and text placing of our drawings (board pictures, circuit diagrams, strobe and
// hint pictures), sized in pixels so a drawing looks the same on any screen:
// a clean sans for the Latin labels (condensed for pin names) and the
// Japanese Gothic the program uses for its Japanese texts.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace korvid::pictures {

QFont latinFont(double pixels, bool bold = false, bool condensed = false);
// In bold a family with a real bold face, whose line box is taller than the
// regular face's: lineMetrics gives the regular face's, so that a bold text
// is placed (and its box taken) as the regular one would be.
QFont japaneseFont(double pixels, bool bold = false);

// The metrics of the line box a text in font is placed by: the font's own,
// the regular Japanese font's for the bold Japanese font.
QFontMetricsF lineMetrics(const QFont& font);

// Draws s in font and colour so that the point of the text that align names
// (left, right or centre; top, bottom or middle) lies at at, on whole pixels.
// A text that belongs in a cell of the drawing names it (see PlacedTextLog).
// anchoredTextBox gives the box such a text takes: its advance width by the
// font's ascent plus descent.
QRectF anchoredTextBox(QPointF at, const QString& s, const QFont& font, Qt::Alignment align);
void drawAnchoredText(QPainter& p, QPointF at, const QString& s, const QFont& font,
                      Qt::Alignment align, const QColor& colour, const QRectF& cell = QRectF());

// A text with marked runs, "plain {marked} plain": the runs in braces in
// red, the rest black, left-aligned and vertically centred on at, each run
// beginning on a whole pixel. markedTextWidth is its advance width.
void drawMarkedText(QPainter& p, QPointF at, const QString& s, const QFont& font);
double markedTextWidth(const QString& s, const QFont& font);

// The texts a drawing places, for checking that each stands clear of the
// rest of the drawing and fits the cell it belongs in. While a log lives,
// every text drawn through drawAnchoredText (and every text a drawing notes
// with PlacedTextLog::note) is recorded on this thread with its box: the advance
// width by the font's ascent plus descent, in the picture's pixels. A log
// made with drawTexts false keeps the texts out of the picture, so that
// what lies under each box can be seen.
struct PlacedText {
    QString text;
    QRectF box;
    QRectF cell;          // the room the text must keep inside; empty: none
    bool wrapped = false; // a line that a word wrap began
};

class PlacedTextLog {
public:
    explicit PlacedTextLog(bool drawTexts = true);
    ~PlacedTextLog();
    PlacedTextLog(const PlacedTextLog&) = delete;
    PlacedTextLog& operator=(const PlacedTextLog&) = delete;

    const std::vector<PlacedText>& texts() const { return texts_; }

    // Whether the drawings draw their texts (true without a log).
    static bool textsDrawn();
    // Records a text that the painter places itself; box and cell in the
    // painter's coordinates.
    static void note(const QPainter& p, const PlacedText& text);

private:
    std::vector<PlacedText> texts_;
    bool drawTexts_;
    PlacedTextLog* outer_;
};

} // namespace korvid::pictures
