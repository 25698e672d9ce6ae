// Runs the window tests inside a Qt application, as the windows need one.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // The tests never need a screen; listing them at build time has none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
