// The label that copies a picture of itself: it looks exactly like a plain
// label, before its picture is drawn, from its picture, after its text
// changed, and in a strip of it; and it draws a picture once per look.

#include "platform/qt/platform.h"
#include "winkit/cached_label.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvid {
namespace {

void setGround(QWidget* widget, QColor colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// A ground of the given colour with one label on it, set up by setUp.
struct Scene {
    std::unique_ptr<QWidget> ground;
    QLabel* label = nullptr;

    Scene(QLabel* made, QColor groundColour, const std::function<void(QLabel*)>& setUp)
        : ground(std::make_unique<QWidget>()), label(made)
    {
        ground->resize(200, 40);
        setGround(ground.get(), groundColour);
        label->setParent(ground.get());
        label->setFont(platform::windowsFont(platform::kMsPGothic, 8.25));
        setUp(label);
        ground->show();
    }

    // What the screen shows of the label (the ground under it included).
    QImage shown(QRect part = {}) const
    {
        const QRect rect = part.isNull() ? label->geometry() : part.translated(label->pos());
        return ground->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

struct Look {
    const char* name;
    QColor ground;
    std::function<void(QLabel*)> setUp;
};

const Look kLooks[] = {
    {"boxed on its own ground, centred", Qt::darkGray,
     [](QLabel* l) {
         l->setText(QStringLiteral("Simurator Mode"));
         l->setFrameStyle(QFrame::Box | QFrame::Plain);
         l->setAlignment(Qt::AlignCenter);
         l->setGeometry(0, 0, 153, 15);
         setGround(l, platform::bgrColor(0xC0FFFF));
     }},
    {"transparent on white, red, left", Qt::white,
     [](QLabel* l) {
         l->setText(QStringLiteral("1000_0011"));
         l->setTextFormat(Qt::PlainText);
         l->setIndent(0);
         l->setMargin(0);
         QPalette pal = l->palette();
         pal.setColor(QPalette::WindowText, Qt::red);
         l->setPalette(pal);
         l->setGeometry(10, 5, 70, 14);
     }},
    {"transparent on a colour, right, with a margin", platform::bgrColor(0x80A0FF),
     [](QLabel* l) {
         l->setText(QStringLiteral("Register Hint"));
         l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         l->setMargin(2);
         l->setGeometry(20, 10, 120, 18);
     }},
};

TEST(CachedLabel, LooksLikeAPlainLabelBeforeAndAfterItsPicture)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        Scene plain(new QLabel, look.ground, look.setUp);
        auto* cachedLabel = new CachedLabel;
        Scene cached(cachedLabel, look.ground, look.setUp);

        // The first paint, before any picture exists, is the plain one.
        EXPECT_EQ(cached.shown(), plain.shown());
        QApplication::processEvents();
        ASSERT_EQ(cachedLabel->picturesDrawn(), 1);
        EXPECT_EQ(cached.shown(), plain.shown());
        // A strip of it, as a marker moving over it uncovers.
        const QRect strip(5, 1, 20, 10);
        EXPECT_EQ(cached.shown(strip), plain.shown(strip));

        // Repaints copy the one picture.
        for (int i = 0; i < 3; ++i) {
            cachedLabel->update();
            QApplication::processEvents();
        }
        EXPECT_EQ(cachedLabel->picturesDrawn(), 1);

        // Another text: painted right at once, then a new picture.
        plain.label->setText(QStringLiteral("Navigator"));
        cachedLabel->setText(QStringLiteral("Navigator"));
        EXPECT_EQ(cached.shown(), plain.shown());
        QApplication::processEvents();
        EXPECT_EQ(cachedLabel->picturesDrawn(), 2);
        EXPECT_EQ(cached.shown(), plain.shown());
    }
}

TEST(CachedLabel, ANewColourOrSizeIsANewLook)
{
    const Look& look = kLooks[0];
    Scene plain(new QLabel, look.ground, look.setUp);
    auto* cachedLabel = new CachedLabel;
    Scene cached(cachedLabel, look.ground, look.setUp);
    const std::function<void(QLabel*)> changes[] = {
        [](QLabel* l) { setGround(l, platform::bgrColor(0x80A0FF)); },
        [](QLabel* l) { l->resize(120, 15); },
        [](QLabel* l) { l->setFont(platform::windowsFont(platform::kMsPGothic, 12)); },
    };
    int pictures = 0;
    for (const auto& change : changes) {
        change(plain.label);
        change(cachedLabel);
        EXPECT_EQ(cached.shown(), plain.shown());
        QApplication::processEvents();
        EXPECT_EQ(cachedLabel->picturesDrawn(), ++pictures);
        EXPECT_EQ(cached.shown(), plain.shown());
    }
}

} // namespace
} // namespace korvid
