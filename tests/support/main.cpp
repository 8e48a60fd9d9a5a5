// Test entry point: GoogleTest inside a QApplication on the offscreen platform, with the shop's regional
// settings, so widget, timer and text tests run as the program does without a display.
#include "platform/Regional.h"

#include <QApplication>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The fake servers and clients write to sockets whose peer may already be gone; that is a failed
    // write to report, never a reason for the test process to die.
    std::signal(SIGPIPE, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::Regional::Instala();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
