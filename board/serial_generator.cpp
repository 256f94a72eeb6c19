#include "board/serial_generator.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "board/board_windows.h"
#include "board/hard_window.h"
#include "core/simulator.h"
#include "platform/qt/platform.h"
#include "resources/picture_scale.h"
#include "winkit/hex_entry_field.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

using namespace serialwave;

constexpr int kScrollStep = 15; // pixels per tick
constexpr int kScrollStartTwips = 120;
constexpr int kTickMs = 100;

// A bench signal generator: a grey case with a small screen showing a
// pulse train, a row of keys, a knob and an output socket; 102 x 64 at the
// screen's pixel ratio.
QPixmap generatorPicture(qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(pictures::blankPicture(QSize(102, 64), ratio));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Case with a darker front rim.
    QLinearGradient body(0, 0, 0, 64);
    body.setColorAt(0, QColor(214, 214, 206));
    body.setColorAt(1, QColor(150, 150, 142));
    p.setPen(QPen(QColor(70, 70, 66), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(1.5, 4.5, 99, 55), 4, 4);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(8, 59.5, 12, 3));
    p.drawRect(QRectF(82, 59.5, 12, 3));

    // Screen with a pulse train.
    p.setBrush(QColor(16, 40, 24));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawRoundedRect(QRectF(7.5, 10.5, 52, 28), 2, 2);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(90, 255, 120), 1));
    QPolygon pulses;
    int x = 11;
    pulses << QPoint(x, 32);
    for (int k = 0; k < 4; ++k) {
        pulses << QPoint(x + 3, 32) << QPoint(x + 3, 17) << QPoint(x + 8, 17) << QPoint(x + 8, 32);
        x += 11;
    }
    pulses << QPoint(56, 32);
    p.drawPolyline(pulses);
    p.setRenderHint(QPainter::Antialiasing);

    // Keys under the screen.
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(k == 0 ? QColor(210, 60, 50) : QColor(235, 235, 228));
        p.drawRoundedRect(QRectF(8.5 + 13 * k, 44.5, 10, 7), 1.5, 1.5);
    }

    // Frequency knob.
    QRadialGradient knob(78, 22, 12);
    knob.setColorAt(0, QColor(120, 120, 120));
    knob.setColorAt(1, QColor(30, 30, 30));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(knob);
    p.drawEllipse(QPointF(79, 22), 11, 11);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(79, 22), QPointF(79, 13));

    // Output socket with its label.
    p.setPen(QPen(QColor(60, 50, 20), 1));
    p.setBrush(QColor(205, 170, 70));
    p.drawEllipse(QPointF(88, 47), 5, 5);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(88, 47), 2, 2);
    p.setPen(QColor(30, 30, 30));
    QFont font = platform::windowsFont(platform::kMsPGothic, 5.25);
    p.setFont(font);
    p.drawText(QRectF(64, 40, 18, 14), Qt::AlignCenter, QStringLiteral("OUT"));
    return pixmap;
}

// The white diagram picture at the screen's pixel ratio.
QImage blankWaveform(qreal ratio)
{
    return pictures::blankPicture(QSize(kWidth, kHeight), ratio, Qt::white, QImage::Format_RGB32);
}

} // namespace

// ---------------------------------------------------------------------------
// The drawing's geometry

std::array<QPolygonF, 3> serialWaveformTraces(std::uint16_t value)
{
    const double right = kWidth;
    const auto bit = [value](int b) { return ((value >> b) & 1) != 0; };

    // SDI: each bit's level over its cell, an edge where the level changes.
    QPolygonF sdi;
    sdi << QPointF(0, kSdiLow) << QPointF(cellLeft(15), kSdiLow);
    double level = kSdiLow;
    for (int b = 15; b >= 0; --b) {
        const double x = cellLeft(b);
        const double next = bit(b) ? kSdiHigh : kSdiLow;
        if (next != level) {
            sdi << QPointF(x, next);
            level = next;
        }
        // A level that goes on moves the end of the last stretch.
        if (sdi.size() >= 2 && sdi[sdi.size() - 1].y() == level && sdi[sdi.size() - 2].y() == level)
            sdi.last().setX(x + kCell);
        else
            sdi << QPointF(x + kCell, level);
    }
    if (bit(0))
        sdi << QPointF(cellLeft(0) + kCell, kSdiLow);
    if (sdi.last().y() == kSdiLow && sdi[sdi.size() - 2].y() == kSdiLow)
        sdi.last().setX(right);
    else
        sdi << QPointF(right, kSdiLow);

    // SCK: one pulse in the second half of every cell.
    QPolygonF sck;
    sck << QPointF(0, kSckLow);
    for (int b = 15; b >= 0; --b) {
        const double x = cellLeft(b);
        sck << QPointF(x + kCell / 2.0, kSckLow) << QPointF(x + kCell / 2.0, kSckHigh)
            << QPointF(x + kCell, kSckHigh) << QPointF(x + kCell, kSckLow);
    }
    sck << QPointF(right, kSckLow);

    // SLD: the load pulse, half a cell after D0's cell, one cell long.
    QPolygonF sld;
    const double load = cellLeft(0) + 1.5 * kCell;
    sld << QPointF(0, kSldLow) << QPointF(load, kSldLow) << QPointF(load, kSldHigh)
        << QPointF(load + kCell, kSldHigh) << QPointF(load + kCell, kSldLow)
        << QPointF(right, kSldLow);

    return {sdi, sck, sld};
}

QImage serialWaveformPicture(std::uint16_t value, qreal ratio)
{
    QImage image = blankWaveform(ratio);
    QPainter p(&image);
    p.setPen(Qt::black);
    // 7 points: a title's place is fixed at its cell's left, and at the
    // dialog's 8 points the widest ("D15" to "D10") end 4 pixels before the
    // next, hardly more than the gaps within a title.
    p.setFont(platform::windowsFont(platform::kMsPGothic, 7));
    for (int k = 0; k <= 15; ++k) {
        p.drawText(QRect(18 + kCell * k, 2, kCell + 10, 16), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("D%1").arg(15 - k));
    }
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const QPolygonF& trace : serialWaveformTraces(value))
        p.drawPolyline(trace);
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// The dialog

SerialGenerator::SerialGenerator(Simulator& sim, BoardWindows& windows, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sim_(sim), windows_(windows)
{
    setObjectName(QStringLiteral("frmEditSerial"));
    setWindowTitle(QStringLiteral("Serial Data Generator"));
    setWindowModality(Qt::ApplicationModal);
    const QFont font = platform::windowsFont(platform::kMsPGothic, 9);
    setFont(font);

    // The entry field first: the focus order starts there.
    txtWriteData_ = new HexEntryField(this);
    txtWriteData_->setObjectName(QStringLiteral("txtWriteData"));
    txtWriteData_->setFont(platform::windowsFont(platform::kMsGothic, 11.25));
    // Unlike the write dialogs' fields, this one leaves the input method on;
    // the field still takes nothing but hexadecimal digits.
    txtWriteData_->setAttribute(Qt::WA_InputMethodEnabled, true);
    {
        QPalette pal = txtWriteData_->palette();
        pal.setColor(QPalette::Base, Qt::white);
        txtWriteData_->setPalette(pal);
    }
    txtWriteData_->setGeometry(px(3420), px(510), px(645), px(330));
    txtWriteData_->setMaxLength(4);
    txtWriteData_->setText(QStringLiteral("0000"));

    imgGenerator_ = new QLabel(this);
    imgGenerator_->setObjectName(QStringLiteral("imgGenerator"));
    imgGenerator_->setPixmap(generatorPicture(devicePixelRatioF()));
    imgGenerator_->setGeometry(px(90), px(60), 102, 64);

    lblSattelite_ = makeCaptionBox(QStringLiteral("Label1"), this);
    lblSattelite_->setText(QStringLiteral("Sattelite No"));
    lblSattelite_->setGeometry(px(1800), px(120), px(1605), px(285));
    lblAdr_ = makeCaptionBox(QStringLiteral("lblAdr"), this);
    lblAdr_->setGeometry(px(3420), px(120), px(645), px(285));

    const QString captions[3] = {QStringLiteral("Set"), QStringLiteral("Cancel"),
                                 QStringLiteral("Start")};
    const int lefts[3] = {3330, 1920, 4740};
    for (int i = 0; i < 3; ++i)
        cmdAction_[static_cast<std::size_t>(i)] =
            makeActionButton(this, i, captions[i], QRect(px(lefts[i]), px(930), px(1335), px(405)),
                             [this](int i) { cmdAction_Click(i); });
    setDefaultButton(0);

    picDREQ_Cover_ = new QWidget(this);
    picDREQ_Cover_->setObjectName(QStringLiteral("picDREQ_Cover"));
    picDREQ_Cover_->setAutoFillBackground(true);
    {
        QPalette pal = picDREQ_Cover_->palette();
        pal.setColor(QPalette::Window, Qt::white); // the system's window colour
        picDREQ_Cover_->setPalette(pal);
    }
    picDREQ_Cover_->move(px(720), px(1380));
    picDREQ_Data_ = new QLabel(picDREQ_Cover_);
    picDREQ_Data_->setObjectName(QStringLiteral("picDREQ_Data"));
    picDREQ_Data_->setPixmap(QPixmap::fromImage(blankWaveform(devicePixelRatioF())));

    const QString titles[3] = {QStringLiteral("SDI"), QStringLiteral("SCK"), QStringLiteral("SLD")};
    for (int i = 0; i < 3; ++i) {
        auto* title = new QLabel(this);
        title->setObjectName(elementName("Label2", i));
        title->setFont(platform::windowsFont(platform::kMsPGothic, 12, true));
        platform::setAutoSizedText(title, titles[i]);
        label2_[static_cast<std::size_t>(i)] = title;
    }

    timEnter_ = new QTimer(this);
    timEnter_->setObjectName(QStringLiteral("timEnter"));
    connect(timEnter_, &QTimer::timeout, this, &SerialGenerator::timEnter_Timer);

    setTabOrder(txtWriteData_, cmdAction_[0]);
    setTabOrder(cmdAction_[0], cmdAction_[1]);
    setTabOrder(cmdAction_[1], cmdAction_[2]);

    Form_Load();
}

SerialGenerator::~SerialGenerator()
{
    windows_.forget(this);
}

QPushButton* SerialGenerator::cmdAction(int index) const
{
    return index >= 0 && index < 3 ? cmdAction_[static_cast<std::size_t>(index)] : nullptr;
}

QLabel* SerialGenerator::label2(int index) const
{
    return index >= 0 && index < 3 ? label2_[static_cast<std::size_t>(index)] : nullptr;
}

// The viewport and the drawing take their pixel size; the dialog is sized
// around the viewport and the row titles sit on their rows' low levels.
void SerialGenerator::Form_Load()
{
    picDREQ_Data_->resize(kWidth, kHeight);
    picDREQ_Cover_->resize(kWidth, kHeight);

    const int viewportWidth = platform::pixelsToTwips(kWidth);
    const int viewportHeight = platform::pixelsToTwips(kHeight);
    // Outer size; the client area is the outer size less the caption.
    setFixedSize(px(viewportWidth + 900), px(viewportHeight + 1800) - platform::captionHeight());

    const int lows[3] = {kSdiLow, kSckLow, kSldLow};
    for (int i = 0; i < 3; ++i) {
        QLabel* title = label2_[static_cast<std::size_t>(i)];
        const double topTwips = 1380 + lows[i] * platform::kTwipsPerPixel -
                                platform::pixelsToTwips(title->height()) / 2.0;
        title->move(px(120), px(topTwips));
    }
}

void SerialGenerator::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Activate();
}

// A new entry: nothing sent yet, the field focused, the drawing back at its
// start; "Start" waits for "Set". The field's text and the drawing stay.
void SerialGenerator::Form_Activate()
{
    pbCancel = false;
    txtWriteData_->setFocus();
    picDREQ_Data_->move(px(kScrollStartTwips), 0);
    cmdAction_[0]->setEnabled(true);
    cmdAction_[1]->setEnabled(true);
    cmdAction_[2]->setEnabled(false);
}

void SerialGenerator::setDefaultButton(int index)
{
    for (int i = 0; i < 3; ++i)
        cmdAction_[static_cast<std::size_t>(i)]->setDefault(i == index);
}

void SerialGenerator::cmdAction_Click(int index)
{
    switch (index) {
    case 0: // Set
        drawSerialWaveform();
        cmdAction_[2]->setEnabled(true);
        setDefaultButton(2);
        break;
    case 1: // Cancel
        pbCancel = true;
        hide();
        setDefaultButton(0);
        break;
    case 2: // Start: the text as it stands now, whatever the drawing shows
        psSerialData = txtWriteData_->text();
        for (QPushButton* button : cmdAction_)
            button->setEnabled(false);
        timEnter_->setInterval(kTickMs);
        timEnter_->start();
        if (HardWindow* board = windows_.hardWindowIfExists())
            board->setSerialIndicator(sim_.state.serialStation, true);
        setDefaultButton(0);
        break;
    default: break;
    }
}

// The drawing moves left until it has left the viewport; then the dialog
// closes, which sends the word.
void SerialGenerator::timEnter_Timer()
{
    picDREQ_Data_->move(picDREQ_Data_->x() - kScrollStep, picDREQ_Data_->y());
    const int leftTwips = platform::pixelsToTwips(picDREQ_Data_->x());
    if (leftTwips < -(platform::pixelsToTwips(picDREQ_Data_->width()) + 15)) {
        timEnter_->stop();
        timEnter_->setInterval(0);
        hide();
    }
}

void SerialGenerator::reject()
{
    if (cmdAction_[1]->isEnabled())
        cmdAction_Click(1);
}

void SerialGenerator::closeEvent(QCloseEvent* event)
{
    pbCancel = true;
    timEnter_->stop();
    // Gone for every caller from here on; the board window still reads
    // pbCancel once the modal wait has ended.
    windows_.forget(this);
    event->accept();
    deleteLater();
}

void SerialGenerator::drawSerialWaveform()
{
    const auto value = static_cast<std::uint16_t>(leadingHexValue(txtWriteData_->text()) & 0xFFFF);
    picDREQ_Data_->setPixmap(QPixmap::fromImage(serialWaveformPicture(value, devicePixelRatioF())));
}

} // namespace korvid
