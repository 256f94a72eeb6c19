#include "shell/version_window.h"

#include <algorithm>

#include "platform/qt/platform.h"
#include "shell/app.h"
#include "shell/program_windows.h"
#include "winkit/cursors.h"
#include "winkit/window_parts.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <limits>

namespace korvid {

namespace {

constexpr unsigned kDefaultText = 0xFFFFFFFFu; // the system's text colour
constexpr unsigned kBackground = 0xC0FFC0;
constexpr unsigned kGrey = 0xC0C0C0;
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kWarningBox = 0xF6FFE9;
constexpr unsigned kStrip = 0xFFFFC0;
constexpr unsigned kBarText = 0xFFFFFF;
constexpr unsigned kBarBack = 0xFF0000;

// Client area in twips.
constexpr int kClientWidth = 10440;
constexpr int kClientHeight = 6990;

enum class Place { Client, WarningBox };

struct TextItem {
    const char* name; // object name, or the name of its control array
    int index;        // the element of that array; -1 for none
    Place place;
    int left;              // twips
    int top;               // twips
    int rightAlignedWidth; // twips; 0: the label takes the size of its text
    const char* text;
    double points;
    bool bold;
    unsigned colour;
};

// Every text of the window. Label1(1) is the grey shadow of the name, 60
// twips right of and below Label1(0), and lies under it.
constexpr TextItem kTexts[] = {
    {"Label1", 1, Place::Client, 1440, 180, 0, "Korvid", 72, true, kGrey},
    {"Label1", 0, Place::Client, 1380, 120, 0, "Korvid", 72, true, kDefaultText},
    {"Label2", 0, Place::Client, 795, 1740, 0, "Vantornet 体験シミュレーター", 24, false,
     kDefaultText},
    {"lblVer", -1, Place::Client, 7890, 990, 0, "Ver,2.00", 24, true, kDefaultText},
    {"Label2", 1, Place::Client, 2205, 2340, 0,
     "このシステムは、ZLK30を搭載するボードをシミュレートし、　", 12, false, kDefaultText},
    {"Label2", 2, Place::Client, 1905, 2640, 0,
     "Vantornet と ZLK30,10,20,40 の機能を体験できます。", 12, false, kDefaultText},
    {"Label2", 3, Place::Client, 2415, 2940, 0,
     "（マウスを移動させてポインタに応じた操作ができます。）", 12, false, kDefaultText},
    {"Label2", 4, Place::Client, 810, 3810, 0, "左クリックで操作できます。", 12, false,
     kDefaultText},
    {"Label2", 5, Place::Client, 810, 4440, 0, "左ダブルクリックで操作できます。", 12, false,
     kDefaultText},
    {"Label2", 6, Place::WarningBox, 90, 90, 0, "警告！", 9.75, false, kDefaultText},
    {"Label2", 7, Place::WarningBox, 60, 435, 0,
     "シミュレーションの実行マシンによって速度が異なります。", 9.75, false, kDefaultText},
    {"Label2", 8, Place::WarningBox, 60, 720, 0,
     "実際のシステムは本シミュレータよりも格段に高速です。", 9.75, false, kDefaultText},
    {"Label2", 9, Place::WarningBox, 60, 1065, 0,
     "本シミュレータは、学習と疑似体験用に開発されたのもで、", 9.75, false, kDefaultText},
    {"Label2", 10, Place::WarningBox, 60, 1320, 0,
     "実システムと、速度や詳細動作において異なる場合があります。", 9.75, false, kDefaultText},
    {"Label3", -1, Place::Client, 300, 5430, 5925, "はじめての方、使い方を知りたい方は、", 18,
     false, kRed},
    {"Label4", -1, Place::Client, 4305, 5910, 5925, "右上の \"Navigator\" をダブルクリック ! ! ",
     18, false, kRed},
};

struct PictureItem {
    int index; // of Picture1
    int left;  // twips
    int top;
    int image; // cursor picture
};

constexpr PictureItem kPictures[] = {
    {0, 270, 3690, 1},
    {1, 270, 4320, 2},
};

// Warning box and progress strip, twips.
constexpr int kBoxLeft = 4950, kBoxTop = 3330, kBoxWidth = 5385, kBoxHeight = 1905;
constexpr int kStripLeft = 60, kStripTop = 6540, kStripWidth = 4515, kStripHeight = 225;
constexpr int kProcessHeight = 165;

void setColours(QWidget* widget, unsigned text, unsigned back, bool fill)
{
    QPalette palette = widget->palette();
    if (text != kDefaultText)
        palette.setColor(QPalette::WindowText, platform::bgrColor(text));
    if (fill)
        palette.setColor(QPalette::Window, platform::bgrColor(back));
    widget->setPalette(palette);
    widget->setAutoFillBackground(fill);
}

// The flat warning box: its background and a thin line round it.
class WarningBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QColor(Qt::black));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

VersionWindow::VersionWindow(ProgramWindows& windows)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), windows_(windows)
{
    setObjectName(QStringLiteral("frmVersion"));
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    centreOnScreen();
}

VersionWindow::~VersionWindow()
{
    windows_.forget(this);
}

void VersionWindow::build()
{
    // Thin single border: a black window with the client area one pixel in.
    setAutoFillBackground(true);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, QColor(Qt::black));
    setPalette(frame);
    const int clientWidth = px(kClientWidth);
    const int clientHeight = px(kClientHeight);
    setFixedSize(clientWidth + 2, clientHeight + 2);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(1, 1, clientWidth, clientHeight);
    setColours(client_, 0x000000, kBackground, true);
    watchClicks(client_, [this] { Form_Click(); });

    auto* picture2 = new WarningBox(client_);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setGeometry(px(kBoxLeft), px(kBoxTop), px(kBoxWidth), px(kBoxHeight));
    setColours(picture2, kDefaultText, kWarningBox, true);
    watchClicks(picture2, [this] { Picture2_Click(); });

    for (const TextItem& item : kTexts) {
        QWidget* parent =
            item.place == Place::WarningBox ? static_cast<QWidget*>(picture2) : client_;
        auto* label = new QLabel(parent);
        const QString array = QString::fromLatin1(item.name);
        label->setObjectName(item.index < 0 ? array : elementName(item.name, item.index));
        label->setFont(platform::windowsFont(platform::kMsPGothic, item.points, item.bold));
        setColours(label, item.colour, 0, false);
        label->setIndent(0);
        if (item.rightAlignedWidth > 0) {
            label->setTextFormat(Qt::PlainText);
            label->setText(QString::fromUtf8(item.text));
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            // A text wider than its box (the substituted font runs a little
            // wider) grows to the left, keeping its right edge, rather than
            // losing its first characters.
            const QSize text = platform::labelTextSize(label->font(), label->text());
            const int box = px(item.rightAlignedWidth);
            const int width = std::max(box, text.width());
            label->resize(width, text.height());
            label->move(px(item.left) + box - width, px(item.top));
        } else {
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            platform::setAutoSizedText(label, QString::fromUtf8(item.text));
            label->move(px(item.left), px(item.top));
        }

        const int index = item.index;
        if (array == QLatin1String("lblVer")) {
            watchClicks(label, [this] { lblVer_Click(); });
        } else if (array == QLatin1String("Label1")) {
            watchClicks(label, [this, index] { Label1_Click(index); });
        } else if (array == QLatin1String("Label2")) {
            watchClicks(label, [this, index] { Label2_Click(index); });
        } else {
            watchClicks(label, {}); // Label3, Label4: no reaction
        }
    }
    // The name stands above its shadow.
    if (auto* name = client_->findChild<QLabel*>(elementName("Label1", 0)))
        name->raise();

    for (const PictureItem& item : kPictures) {
        auto* picture = new QLabel(client_);
        picture->setObjectName(elementName("Picture1", item.index));
        picture->setGeometry(px(item.left), px(item.top), 32, 32);
        picture->setPixmap(cursorPicture(item.image));
        const int index = item.index;
        watchClicks(picture, [this, index] { Picture1_Click(index); });
    }

    picProgress_ = new QWidget(client_);
    picProgress_->setObjectName(QStringLiteral("picProgress"));
    picProgress_->setGeometry(px(kStripLeft), px(kStripTop), px(kStripWidth), px(kStripHeight));
    setColours(picProgress_, kDefaultText, kStrip, true);
    watchClicks(picProgress_, {});

    const unsigned textColours[2] = {0x000000, kBarText};
    const unsigned backColours[2] = {kStrip, kBarBack};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(picProgress_);
        label->setObjectName(elementName("lblProcess", i));
        label->setFont(platform::windowsFont(platform::kMsPGothic, 9, true));
        platform::fitWindowsLineBox(label); // the text on the strip's top line
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setIndent(0);
        setColours(label, textColours[i], backColours[i], true);
        label->setGeometry(0, 0, i == 0 ? px(kStripWidth) : 0, px(kProcessHeight));
        label->hide();
        watchClicks(label, {});
        lblProcess_[i] = label;
    }

    timTimer_ = new QTimer(this);
    timTimer_->setObjectName(QStringLiteral("timTimer"));
    connect(timTimer_, &QTimer::timeout, this, &VersionWindow::timTimer_Timer);
}

void VersionWindow::centreOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void VersionWindow::watchClicks(QWidget* widget, std::function<void()> handler)
{
    clickHandlers_.insert(widget, std::move(handler));
    widget->installEventFilter(this);
}

bool VersionWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = clickHandlers_.constFind(watched);
    if (found == clickHandlers_.constEnd())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressedOn_ = mouse->button() == Qt::LeftButton ? watched : nullptr;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        const bool click = pressedOn_ == watched && mouse->button() == Qt::LeftButton &&
                           widget->rect().contains(mouse->position().toPoint());
        pressedOn_ = nullptr;
        if (click && *found) {
            const std::function<void()> handler = *found; // the handler may close the window
            handler();
        }
        return true;
    }
    case QEvent::MouseButtonDblClick: return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

bool VersionWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void VersionWindow::showEvent(QShowEvent* event)
{
    // The window's life is counted from its becoming active. A window system
    // may not activate a tool window it shows, and the offscreen one used by
    // the tests does so only sometimes, so being shown counts as becoming
    // active as well; activation soon after only sets the same values again.
    Form_Activate();
    QWidget::showEvent(event);
}

void VersionWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    windows_.forget(this); // destroyed now; the next show makes a new one
    event->accept();
}

void VersionWindow::Form_Activate()
{
    countdown_ = 3;
    timTimer_->setInterval(1000);
    timTimer_->start();
    platform::setAlwaysOnTop(this);
    if (startupDone)
        picProgress_->hide();
}

void VersionWindow::timTimer_Timer()
{
    if (countdown_ > std::numeric_limits<std::int16_t>::min())
        --countdown_;
    if (countdown_ < 1)
        Form_Click();
}

void VersionWindow::Form_Click()
{
    if (startupDone) {
        picProgress_->hide();
        timTimer_->stop();
        hide();
        Form_Unload();
        // Destroyed: from here on the owner makes a new window; this one is
        // deleted once control returns to the event loop.
        windows_.forget(this);
        deleteLater();
        return;
    }
    // Not yet: look again every half second until start-up has finished.
    timTimer_->setInterval(500);
}

void VersionWindow::Form_Unload()
{
    timTimer_->stop();
}

void VersionWindow::Label1_Click(int)
{
    Form_Click();
}

void VersionWindow::Label2_Click(int)
{
    Form_Click();
}

void VersionWindow::lblVer_Click()
{
    Form_Click();
}

void VersionWindow::Picture1_Click(int)
{
    Form_Click();
}

void VersionWindow::Picture2_Click()
{
    Form_Click();
}

} // namespace korvid
