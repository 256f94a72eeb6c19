#pragma once

// A text label that draws its look once into a picture and from then on
// copies the picture: a repaint of a strip of it, as a widget moving over it
// uncovers at every step, lays out no text. The picture is what QLabel
// itself paints (ground, frame and text), so the label looks exactly like a
// plain one. A look not seen before (another text, size, font, colour or
// pixel ratio) is painted as a plain label paints it, and its picture drawn
// right after.
//
// The picture covers the label's whole rectangle: on its own background
// when it fills it (autoFillBackground), else on the ground of its parent.
// A label that is disabled, shows no plain text, or lies on a ground that
// is not a plain colour, paints as a plain label.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace korvid {

class CachedLabel : public QLabel {
    Q_OBJECT

public:
    explicit CachedLabel(QWidget* parent = nullptr);
    CachedLabel(const QString& text, QWidget* parent);

    // How many pictures this label has drawn (for the tests' eyes only).
    int picturesDrawn() const { return picturesDrawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the picture depends on.
    struct Look {
        QString text;
        QSize size;
        qreal ratio = 0;
        QFont font;
        QRgb ground = 0;
        QRgb foreground = 0;
        int frameStyle = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        int alignment = 0;
        int margin = 0;
        int indent = 0;
        bool wordWrap = false;
        int direction = 0;
        QMargins contents;
        const void* style = nullptr;

        bool operator==(const Look& other) const;
    };

    // Whether the label can be drawn from a picture, and how it looks now.
    bool currentLook(Look& look) const;
    // Draws the picture of the label's present look (outside its painting:
    // a widget cannot draw itself into a picture while it paints).
    void drawPicture();

    bool drawingPicture_ = false;
    bool picturePending_ = false;
    Look look_; // the picture's
    QPixmap picture_;
    int picturesDrawn_ = 0;
};

} // namespace korvid
