// A file that calls a function of the memory windows it has declared by
// hand, past the include roots (monitor/monitor_windows.h is not found from
// board/ or winkit/). It compiles anywhere; the layer link tests link it
// with the board window's library, with the window kit's and with the
// shell's: only the shell, above the monitor, may link it.
namespace korvid {

class MonitorWindows {
public:
    void refreshAllMemoryWindows();
};

void refreshMemoryWindowsByHand(MonitorWindows& windows)
{
    windows.refreshAllMemoryWindows();
}

} // namespace korvid
