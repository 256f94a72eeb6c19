#include "board/board_line.h"

#include "board/board_element.h"
#include "board/board_layout.h"
#include "board/board_windows.h"
#include "board/diagram_windows.h"
#include "board/hard_window.h"
#include "core/simulator.h"
#include "resources/board_pictures.h"
#include "winkit/services.h"
#include "winkit/window_host.h"

namespace korvid {

namespace {

const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

// The cable that a satellite connector takes, or -1 (Board-4's lower one).
int cableAtConnector(int index)
{
    static const int kCable[] = {0, 1, 1, 2, 2, -1};
    return index >= 0 && index < 6 ? kCable[index] : -1;
}

} // namespace

BoardLine::BoardLine(HardWindow& window, const BoardElements& elements)
    : window_(window), sim_(window.simulator()), host_(window.host()),
      windows_(window.boardWindows()), picBOARD1_RXD_(elements.array<2>("picBOARD1_RXD")),
      picBOARD2_RXD_(elements.array<6>("picBOARD2_RXD")),
      picCableUp_(elements.array<3>("picCableUp")), picCableDn_(elements.array<3>("picCableDn")),
      picBridge_(elements.one("picBridge")), picBoard3_(elements.at<QWidget>("picBoard", 2)),
      picTermR_(elements.array<5>("picTermR")), lblRt_(elements.array<5, BoardCaption>("lblRt")),
      picJumper_(elements.array<4>("picJumper")), lblHF_(elements.array<4, BoardCaption>("lblHF")),
      picPTR_(elements.array<10>("picPTR"))
{
    QObject* context = &window;
    onEach(picBOARD1_RXD_, &BoardPicture::doubleClicked, context,
           [this](int c) { picBOARD1_RXD_DblClick(c); });
    onEach(picBOARD2_RXD_, &BoardPicture::doubleClicked, context,
           [this](int i) { picBOARD2_RXD_DblClick(i); });
    onEach(picCableUp_, &BoardPicture::clicked, context, [this](int k) { picCableUp_Click(k); });
    onEach(picCableDn_, &BoardPicture::clicked, context, [this](int k) { picCableDn_Click(k); });
    onEach(elements.array<2>("picFConn"), &BoardPicture::doubleClicked, context,
           [this](int i) { picFConn_DblClick(i); });
    QObject::connect(picBridge_, &BoardPicture::doubleClicked, context,
                     [this] { picBridge_DblClick(); });
    onEach(picJumper_, &BoardPicture::doubleClicked, context,
           [this](int j) { picJumper_DblClick(j); });
}

// Plugs the cables (each handler plugs an unplugged cable) and the cascade
// as the settings say; the jumpers from the stored transfer mode, 1 half
// duplex and any other value full duplex.
void BoardLine::applyBoardDefaults()
{
    const Settings& settings = sim_.settings;
    if (settings.cableConnection == 1) {
        if (picBOARD1_RXD_[0]->tag() != kOn)
            picBOARD1_RXD_DblClick(0);
        for (int i : {1, 3}) {
            if (picBOARD2_RXD_[i]->tag() != kOn)
                picBOARD2_RXD_DblClick(i);
        }
    }
    if (settings.cascadeMode == 1)
        picFConn_DblClick(0);

    sim_.state.duplexJumper = settings.transferMode[0] == 1 ? 0x00 : 0x10;
    showDuplexJumpers();
}

// The text lies on the picture until it is next drawn; the activation
// prints it again.
void BoardLine::printRXDLabels()
{
    for (int c = 0; c < 2; ++c) {
        picBOARD1_RXD_[c]->showDrawing(pictures::lineConnector(picBOARD1_RXD_[c]->size()));
        picBOARD1_RXD_[c]->printText(QStringLiteral("RXD%1").arg(c + 1), QPoint(4, 7), Qt::white,
                                     9);
    }
}

// ---------------------------------------------------------------------------
// Cables and terminators

void BoardLine::plugCable(int cable, bool plugged)
{
    Simulator& s = sim_;
    s.board.cablePlugged[cable] = plugged;
    picCableUp_[cable]->showPicture(pictures::ilsCable(), plugged ? 2 : 1);
    picCableDn_[cable]->showPicture(pictures::ilsCable(), plugged ? 4 : 3);

    // The connectors' state texts mirror the line state.
    const bool cable0 = s.board.cablePlugged[0];
    picBOARD1_RXD_[0]->setTag(cable0 && s.board.cable0Connector == 0 ? kOn : kOff);
    picBOARD1_RXD_[1]->setTag(cable0 && s.board.cable0Connector == 1 ? kOn : kOff);
    for (int i = 0; i < 6; ++i) {
        const int k = cableAtConnector(i);
        picBOARD2_RXD_[i]->setTag(k >= 0 && s.board.cablePlugged[k] ? kOn : kOff);
    }
}

// RXD1 (0) or RXD2 (1): unplugs cable 0 there, or plugs it there (moving
// it from the other connector).
void BoardLine::picBOARD1_RXD_DblClick(int index)
{
    Simulator& s = sim_;
    if (index == 0 || index == 1) {
        const bool holds = s.board.cablePlugged[0] && s.board.cable0Connector == index;
        if (holds) {
            plugCable(0, false);
        } else {
            s.board.cable0Connector = static_cast<std::int16_t>(index);
            picCableUp_[0]->move(picCableUp_[0]->x(), index == 0 ? 24 : 62);
            plugCable(0, true);
        }
    }
    placeTerminators();
    window_.chkSADup();
}

void BoardLine::picBOARD2_RXD_DblClick(int index)
{
    const int k = cableAtConnector(index);
    if (k >= 0)
        plugCable(k, !sim_.board.cablePlugged[k]);
    placeTerminators();
    window_.chkSADup();
}

void BoardLine::picCableUp_Click(int index)
{
    switch (index) {
    case 0: picBOARD1_RXD_DblClick(sim_.board.cable0Connector); break;
    case 1: picBOARD2_RXD_DblClick(1); break;
    case 2: picBOARD2_RXD_DblClick(3); break;
    default: break;
    }
}

void BoardLine::picCableDn_Click(int index)
{
    if (index >= 0 && index < 3)
        picBOARD2_RXD_DblClick(2 * index);
}

// The line is terminated at both of its ends: at the Center-Board connector
// that holds cable 0, and at the last board that an unbroken run of plugged
// cables from the Center-Board reaches (Board-1, Board-2 or Board-4).
void BoardLine::placeTerminators()
{
    const BoardState& b = sim_.board;
    auto show = [this](int t, bool shown) {
        picTermR_[t]->setVisible(shown);
        lblRt_[t]->setVisible(shown);
    };
    show(0, b.cablePlugged[0] && b.cable0Connector == 0);
    show(1, b.cablePlugged[0] && b.cable0Connector == 1);
    int chain = 0;
    while (chain < 3 && b.cablePlugged[chain])
        ++chain;
    show(3, chain == 1); // Board-1
    show(2, chain == 2); // Board-2
    show(4, chain == 3); // Board-4
}

// ---------------------------------------------------------------------------
// The cascade

void BoardLine::picFConn_DblClick(int)
{
    sim_.board.cascadePlugged = true;
    picBridge_->show();
    picBridge_->raise();
    picBoard3_->setProperty("tag", kOn);
    picBoard3_->show();
    window_.setFormWidth();
    windows_.changeKAIROZU(1); // Board-2's diagram shows the cascade
}

void BoardLine::picBridge_DblClick()
{
    sim_.board.cascadePlugged = false;
    picBridge_->hide();
    picBoard3_->setProperty("tag", kOff);
    picBoard3_->hide();
    window_.setFormWidth();
    windows_.hideKAIROZU();
}

// ---------------------------------------------------------------------------
// Duplex jumpers

// All boards switch between full and half duplex together, never while a
// scan runs. The jumpers must agree with bit 4 of BCR, which the switch does
// not touch: a disagreement is pointed out whatever the answer was.
void BoardLine::picJumper_DblClick(int)
{
    Simulator& s = sim_;
    if (s.state.scanLoopActive || s.state.scanOnceActive) {
        host_.services().showMessage(QStringLiteral("スキャン中の変更は禁止です。"));
        return;
    }
    const std::int16_t answer = host_.services().showDialog(
        QStringLiteral("すべてのボードの通信方式を切り替えます。\r\nよろしいですか？"), 1,
        QStringLiteral("切り替え確認"));
    if (answer == 1) {
        s.state.duplexJumper = s.state.duplexJumper == 0x10 ? 0x00 : 0x10;
        showDuplexJumpers();
    }
    if ((s.chipMemory[addr::BCR] & 0x10) != s.state.duplexJumper) {
        host_.services().showDialog(
            QStringLiteral("設定がＺＬＫ３０のレジスタ設定と一致していません。"), 0,
            QStringLiteral("   警 告"));
    }
    for (int d = 0; d <= 5; ++d)
        windows_.changeKAIROZU(d);
}

// The jumpers, their captions and the second pulse transformer of every
// line port as duplexJumper says: 10H full duplex, 0 half duplex.
void BoardLine::showDuplexJumpers()
{
    const bool half = sim_.state.duplexJumper != 0x10;
    for (int t : {1, 3, 5, 7, 9})
        picPTR_[t]->setVisible(!half);
    for (int j = 0; j < 4; ++j) {
        picJumper_[j]->showPicture(pictures::ilsJumper(), half ? 2 : 1);
        lblHF_[j]->setText(half ? QStringLiteral("JMP-H") : QStringLiteral("JMP-F"));
    }
}

} // namespace korvid
