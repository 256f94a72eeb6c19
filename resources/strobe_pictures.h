#pragma once

// The strobe explanation pictures of the "STB解説" window, as painting code,
// drawn like the board's pictures at the screen's device pixel ratio.

#include "resources/board_pictures.h"

#include <QImage>

namespace korvid::pictures {

// 8 pictures of 282 x 326 pixels, each a timing picture of the strobe pins:
// the chip with SSA/SSB tied low or high, the output lines Do0-Do15, the
// strobes STB1 and STB2, the input lines Di0-Di15 with their sampling point,
// the bit time T_BPS, the time arrow and two lines of notes.
// Number = 1 + (1 if SSA is high) + (2 if SSB is high), plus 4 for ZLK40:
//   1-4  ZLK10/ZLK20 (Board-2, Board-3, Board-4)
//   5-8  ZLK40 (Board-1)
// SSA low: DI sampled first, DO updated after; SSA high: DO first.
// SSB low: STB2 as a handshake; SSB high: STB2 at every scan.
const ImageList& ilsPellam();

// Picture `number` (1 to 8) of ilsPellam, painted afresh; a null image for
// other numbers.
QImage paintStrobePicture(int number);

} // namespace korvid::pictures
