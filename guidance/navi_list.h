#pragma once

// The tour list frmNaviList ("Navigator List"): a modal top-level window.

#include <QDialog>

namespace korvid {

class NaviListWindow : public QDialog {
    Q_OBJECT

public:
    NaviListWindow(); // created hidden
    ~NaviListWindow() override;
};

NaviListWindow* naviListWindow();
bool naviListWindowExists();
bool naviListWindowShown();
void destroyNaviListWindow(); // at exit; no close handling

} // namespace korvid
