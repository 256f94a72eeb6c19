#pragma once

// A picture element of the drawn boards: it shows one picture of an image
// list (its `picture` property, 1-based) or a fixed drawing, may carry a
// state text (its `tag` property), and reports the mouse the way the board's
// handlers need it:
//   - mouseDown at a press, mouseUp at every release;
//   - clicked at a release over the element that ends a plain press;
//   - doubleClicked at the second press of a double-click, which gives no
//     mouseDown, and whose release gives mouseUp but no click.
// Text printed on the element lies on it until its picture next changes.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

#include "winkit/window_parts.h"

namespace korvid::pictures {
class ImageList;
}

namespace korvid {

class BoardPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)
    Q_PROPERTY(int picture READ picture)

public:
    // An element named name (array elements: "picPI(12)") on parent.
    BoardPicture(const QString& name, QWidget* parent);

    // Shows picture number of list and takes its (logical) size.
    void showPicture(const pictures::ImageList& list, int number);
    // Shows a fixed drawing and takes its (logical) size; picture() is then 0.
    void showDrawing(const QPixmap& drawing);

    int picture() const { return picture_; }
    // The image list of picture(), or nullptr for a fixed drawing.
    const pictures::ImageList* imageList() const { return list_; }
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Prints text on the element until its picture changes.
    void printText(const QString& text, QPoint topLeft, const QColor& colour, double pointSize);

signals:
    void clicked();
    void doubleClicked();
    void mouseDown();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct PrintedText {
        QString text;
        QPoint topLeft;
        QColor colour;
        double pointSize;
    };

    void setPixmap(const QPixmap& pixmap);

    QPixmap pixmap_;
    int picture_ = 0;
    const pictures::ImageList* list_ = nullptr; // the list picture_ comes from
    QString tag_;
    QList<PrintedText> printed_;
    bool plainPress_ = false; // the button went down in a plain press
};

// How a push button on a board is pressed; every release of the mouse
// button over it releases it.
enum class Press {
    AtMouseDown,   // the counter and noise buttons (the second press of a
                   // quick double-click presses them too)
    ByDoubleClick, // the reset and clear buttons
};

// Connects a push button's press and release.
void onPress(BoardPicture* button, Press how, QObject* context, std::function<void()> press,
             std::function<void()> release);

// Calls act(i) whenever element i of an array sends signal; the gaps of an
// array (nullptr) are skipped.
template <typename Array, typename Signal, typename Act>
void onEach(const Array& array, Signal signal, QObject* context, Act act)
{
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
        if (array[i])
            QObject::connect(array[i], signal, context, [act, i] { act(i); });
    }
}

// A caption on a board: white text on a transparent ground, sized to its
// text, passing every mouse event to what lies under it. Its text is the
// property `text`, as a label's.
class BoardCaption : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    BoardCaption(const QString& name, const QString& text, QWidget* parent, double pointSize = 9,
                 bool bold = false);
    QString text() const { return text_; }
    void setText(const QString& text);
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor colour_ = Qt::white;
};

} // namespace korvid
