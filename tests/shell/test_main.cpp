// The shell tests' entry point: the offscreen platform (with a 1280 x 1024
// screen) unless another one was asked for, one QApplication for every test,
// the program's windows' owner made as at start-up, the program's timers
// held for the whole run (support/held_timers.h: a test gives every tick
// itself), then GoogleTest.

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

#include "shell/app.h"
#include "support/held_timers.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" KORVID_OFFSCREEN_CONFIG));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    korvid::programWindows();
    const korvid::test::HeldTimers held;
    return RUN_ALL_TESTS();
}
