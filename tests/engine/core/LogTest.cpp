#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

TEST(Log, SinkReceivesLinesAtOrAboveTheMinimumLevel) {
    testsupport::LogCapture capture;
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    engine::Log::Debug("dropped");
    engine::Log::Warning("kept warning");
    engine::Log::Error("kept error");
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "kept warning"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "kept error"));
}
