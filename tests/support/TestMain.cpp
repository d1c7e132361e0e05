// Test entry point: a QCoreApplication exists for every test (unless a test binary links its
// own main with a QApplication), so Qt's event-driven classes behave as in the program.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
