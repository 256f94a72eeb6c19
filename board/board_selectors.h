#pragma once

// The board window's pin selectors: the CPU bus type, the clocks of Board-2
// and Board-4, Board-1's baud-rate pins, Board-4's IOS and counter-mode pins
// and the three station-address switches; and the duplicate station-address
// check. Each is a PinSelector; a table gives each its list, place, items,
// pins and commit.

#include <QString>

#include <array>
#include <memory>

namespace korvid {

class BoardCaption;
class BoardElements;
class BoardPicture;
class HardWindow;
class Simulator;
class WindowHost;
class BoardWindows;
class PinSelector;

class BoardSelectors {
public:
    BoardSelectors(HardWindow& window, const BoardElements& elements);
    ~BoardSelectors();

    // The settings record applied to the selectors.
    void initCombo();
    // Warns when two boards the scan reaches have the same station address.
    void chkSADup();
    // Station-address switch sw (0 Board-2, 1 Board-1, 2 Board-4) set to two
    // hexadecimal digits.
    void setSASwitch(int sw, const QString& digits);

private:
    enum Selector { CPUType, Clock10, Clock20, BPS40, IOS, Mode, SA0, SA1, SA2, kSelectors };
    PinSelector& selector(Selector s) { return *selectors_[s]; }
    PinSelector& sa(int sw) { return *selectors_[SA0 + sw]; }

    // The commits, one for each list.
    void cmbCPUType_LostFocus();
    void commitClock10();
    void commitClock20();
    void commitBPS40();
    void commitIOS();
    void cmbMode_LostFocus();
    void commitSA(int sw);

    HardWindow& window_;
    Simulator& sim_;
    WindowHost& host_;
    BoardWindows& windows_;
    std::array<std::unique_ptr<PinSelector>, kSelectors> selectors_;

    BoardPicture* picCPU_ = nullptr;
    std::array<BoardCaption*, 4> lblClock_{};
    BoardPicture* picBPSS_ = nullptr;
    BoardPicture* picBPS40_ = nullptr;
    BoardPicture* picMode_ = nullptr;
    std::array<BoardPicture*, 6> picSA_{};
};

} // namespace korvid
