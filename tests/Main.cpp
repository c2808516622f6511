// Runs the tests, with a report of the call stack when one of them crashes.
#include <gtest/gtest.h>

#include "support/CrashReport.h"

int main(int argc, char** argv) {
    qg::test::InstallCrashReport();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
