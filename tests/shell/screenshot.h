#pragma once

// Saves a picture of a widget for people to look at: NAME.png in the build
// folder's screenshots/ folder.

#include <QString>

class QWidget;

namespace korvid::test {

// Returns the file written, or an empty string when saving failed.
QString saveScreenshot(QWidget* widget, const QString& name);

} // namespace korvid::test
