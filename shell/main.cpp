// Korvid: a training simulator of a Vantornet installation.

#include <QApplication>
#include <QEvent>

#include "platform/qt/platform.h"
#include "shell/app.h"

int main(int argc, char* argv[])
{
    korvid::platform::prepareWindowSystem();
    QApplication app(argc, argv);
    // Only the exit question ends the program, never the last closed window.
    QApplication::setQuitOnLastWindowClosed(false);
    korvid::Main();
    // An exit answered while start-up let events run has nothing to leave.
    const int rc = korvid::exitRequested ? 0 : QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
