#include "winkit/program.h"

namespace korvid {

std::int16_t runMode = 0;
bool startupDone = false;
QWidget* mdiClientHwnd = nullptr;
bool exitRequested = false;

} // namespace korvid
