// GoogleTest entry for suites that use Qt: a QCoreApplication must exist for QProcess and
// QLocale-dependent code to behave as in the program.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
