#pragma once

// The navigator's tour index.

namespace korvid {

// Reads the tour index at start-up (shows its progress text).
void loadNaviIndex();

} // namespace korvid
