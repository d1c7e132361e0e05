// Entry point of the report engine's tests: a QGuiApplication (offscreen unless told otherwise),
// since the renderer measures text; the engine links no widgets, so neither do its tests.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
