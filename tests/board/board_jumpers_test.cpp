// The duplex jumpers: a double-click on any of the four switches every
// board between full and half duplex after a confirmation, never while a
// scan runs, and points out a disagreement with bit 4 of BCR.

#include <vector>

#include "board_test_support.h"
#include "core/simulator.h"
#include "shell/program_windows.h"

namespace korvid::test {
namespace {

const SeenDialog kConfirmation{
    QStringLiteral("切り替え確認"),
    shownMessage(QStringLiteral("すべてのボードの通信方式を切り替えます。\r\nよろしいですか？")),
    true};
const SeenDialog kMismatch{QStringLiteral("   警 告"),
                           QStringLiteral("設定がＺＬＫ３０のレジスタ設定と一致していません。"),
                           false};

class BoardJumperTest : public BoardTest {
protected:
    // All four jumpers, their captions and the odd pulse transformers.
    void expectDuplex(bool half)
    {
        EXPECT_EQ(sim().state.duplexJumper, half ? 0x00 : 0x10);
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(pictureOf(el("picJumper", j)), half ? 2 : 1) << "jumper " << j;
            EXPECT_EQ(captionText(name("lblHF", j)), half ? "JMP-H" : "JMP-F") << "jumper " << j;
        }
        for (int t = 0; t < 10; ++t)
            EXPECT_EQ(shown(el("picPTR", t)), t % 2 == 0 || !half) << "transformer " << t;
    }
};

TEST_F(BoardJumperTest, SwitchesAllBoardsAfterTheConfirmationAndWarnsOfAMismatch)
{
    struct Case {
        const char* what;
        bool startHalf;
        int bcrLow;
        int jumper;
        int button; // 0 OK, 1 ｷｬﾝｾﾙ
        bool endHalf;
        bool mismatch;
    };
    const Case cases[] = {
        {"full, BCR full, OK", false, 0x13, 0, 0, true, true},
        {"full, BCR full, Cancel", false, 0x13, 1, 1, false, false},
        {"half, BCR full, Cancel: the old mismatch", true, 0x13, 2, 1, true, true},
        {"half, BCR full, OK", true, 0x13, 3, 0, false, false},
        {"half, BCR half, OK", true, 0x03, 1, 0, false, true},
        {"full, BCR half, Cancel", false, 0x03, 3, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim().settings.transferMode[0] = c.startHalf ? 1 : 0;
        loadBoard();
        sim().chipMemory[addr::BCR] = static_cast<std::uint8_t>(c.bcrLow);
        expectDuplex(c.startHalf);

        answerDialogs({c.button});
        doubleClick(el("picJumper", c.jumper));
        std::vector<SeenDialog> expected{kConfirmation};
        if (c.mismatch)
            expected.push_back(kMismatch);
        EXPECT_EQ(dialogsSeen(), expected);
        expectDuplex(c.endHalf);
        EXPECT_EQ(sim().chipMemory[addr::BCR], c.bcrLow) << "the jumpers never write BCR";
        EXPECT_EQ(popupText(), QString());
    }
}

// While a repeating scan or a single cycle runs the jumpers refuse with the
// popup and ask nothing; a single click does nothing at all.
TEST_F(BoardJumperTest, RefusesWhileAScanRuns)
{
    for (int scanByte : {addr::SCR, addr::SCR + 1}) {
        SCOPED_TRACE(scanByte == addr::SCR ? "repeating scan" : "single cycle");
        sim().settings.cableConnection = 1;
        sim().settings.stationAddress = {0, 2, 3};
        loadBoard();
        ASSERT_TRUE(dialogsSeen().empty());
        if (MessagePopup* popup = programWindows().services().popupIfExists())
            popup->hide();
        sim().resetRegisters();
        sim().chipMemory[scanByte] = 0x02;
        sim().simulationStep();
        ASSERT_TRUE(sim().state.scanLoopActive || sim().state.scanOnceActive);

        click(el("picJumper", 1));
        EXPECT_EQ(popupText(), QString());
        doubleClick(el("picJumper", 1));
        EXPECT_EQ(popupText(), "スキャン中の変更は禁止です。");
        EXPECT_TRUE(dialogsSeen().empty());
        expectDuplex(false);
    }
}

} // namespace
} // namespace korvid::test
