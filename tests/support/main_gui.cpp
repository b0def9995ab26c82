/*
 * Runs the GUI tests; the offscreen platform must be set before QApplication is built.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "testsupport.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    pm::test::initProgramForTests();
    return RUN_ALL_TESTS();
}
