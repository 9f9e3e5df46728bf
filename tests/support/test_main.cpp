// Test entry point: a test fails when it logs an error or a warning that it didn't capture.
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

class UnexpectedLogListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        m_errors = engine::log::ErrorCount();
        m_warnings = engine::log::WarningCount();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(engine::log::ErrorCount(), m_errors)
            << "an error was logged that the test did not expect";
        EXPECT_EQ(engine::log::WarningCount(), m_warnings)
            << "a warning was logged that the test did not expect";
    }
    int m_errors = 0;
    int m_warnings = 0;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedLogListener);
    return RUN_ALL_TESTS();
}
