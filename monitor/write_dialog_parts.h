#pragma once

// The controls the memory write and register write dialogs share, at the
// same places in both: the "Access" frame with its 16-bit and 8-bit options,
// the bit range label, and the "Write" (default, bold) and "Cancel" buttons,
// in the focus order entry field, options, Write, Cancel.

#include <array>
#include <functional>

class QFont;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace korvid {

struct WriteDialogParts {
    QGroupBox* fraAccess = nullptr;
    std::array<QRadioButton*, 2> opnAccess{};
    QLabel* lblBitInd = nullptr;
    std::array<QPushButton*, 2> cmdAction{};
};

// Builds them on dialog; frameWidthTwips is the Access frame's width. An
// option switched on calls optionOn(index), a button click action(index).
WriteDialogParts buildWriteDialogParts(QWidget* dialog, QWidget* entryField, int frameWidthTwips,
                                       const QFont& font, std::function<void(int)> optionOn,
                                       std::function<void(int)> action);

} // namespace korvid
