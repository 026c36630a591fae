/*
 * Compares two logging front ends with captured engine log lines. The first is a scene component
 * found through a static instance: it writes "tag - source - message" while its debug flag is on,
 * and nothing when no instance exists. The second is a set of static calls that write to the
 * engine log whether activated or not, but keep their own copy of the text only once activated.
 */
#include <gtest/gtest.h>

#include "core/Debug2.h"
#include "core/Logger.h"
#include "engine/core/Object.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using testsupport::LogCapture;

using LoggerTest = testsupport::GameWorldFixture;

TEST_F(LoggerTest, WritesTaggedLinesAtTheirLevelOnlyWhileDebugIsOn) {
    Logger& logger = *Make<Logger>("Logger");
    ASSERT_EQ(Logger::Instance(), &logger);
    struct Case {
        bool debug;
        logType type;
        std::vector<LogCapture::Line> expected;
    };
    // The row with type 7 matches none of the three named types and expects no line, not a
    // fallback to some default level.
    const std::vector<Case> cases = {
        {true, logType::debug, {{LogLevel::Debug, "TQV - Garage - bought car 3"}}},
        {true, logType::warning, {{LogLevel::Warning, "TQV - Garage - bought car 3"}}},
        {true, logType::error, {{LogLevel::Error, "TQV - Garage - bought car 3"}}},
        {true, static_cast<logType>(7), {}},
        {false, logType::debug, {}},
        {false, logType::warning, {}},
        {false, logType::error, {}},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        logger.debug = c.debug;
        Logger::LogMessage("Garage", "bought car 3", c.type);
        // Has to stop the test on a mismatch: the loop below indexes the captured lines by the
        // expected count and would run past a shorter list.
        ASSERT_EQ(capture.Lines().size(), c.expected.size()) << "level " << static_cast<int>(c.type) << " debug " << c.debug;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(capture.Lines()[i].level, c.expected[i].level);
            EXPECT_EQ(capture.Lines()[i].text, c.expected[i].text);
        }
    }
}

TEST_F(LoggerTest, IsFoundInTheSceneAgainAfterTheRegisteredOneIsDestroyed) {
    Logger* first = Make<Logger>("Logger");
    first->debug = true;
    first->TAG = "DEV";
    {
        LogCapture capture;
        Logger::LogMessage("Main", "ready", logType::debug);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].text, "DEV - Main - ready");
    }
    engine::Object::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(Logger::Instance(), nullptr);
    {
        LogCapture capture;
        // Sent as an error to show that even this level is dropped once no logger is registered.
        Logger::LogMessage("Main", "ready", logType::error);
        EXPECT_TRUE(capture.Lines().empty());
    }
    Logger* second = Make<Logger>("Logger");
    EXPECT_EQ(Logger::Instance(), second);
}

TEST_F(LoggerTest, AnnouncesItsCreationWhenTheSceneSwitchesItOn) {
    LogCapture capture;
    engine::GameObject* object = engine::GameObject::Create("Logger");
    // Adding the component to an inactive object puts off its start-up until SetActive(true), so
    // the debug flag set in between is in force when creation is announced.
    object->SetActive(false);
    Logger* logger = object->AddComponent<Logger>();
    logger->debug = true;
    object->SetActive(true);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "TQV - Logger - Logger created");
}

TEST(LoggerWithoutWorld, WritesNothing) {
    LogCapture capture;
    Logger::LogMessage("Main", "ready", logType::error);
    EXPECT_TRUE(capture.Lines().empty());
}

using DebugWrapper::Debug2;

class Debug2Test : public ::testing::Test {
protected:
    void SetUp() override { Debug2::Reset(); }
    void TearDown() override { Debug2::Reset(); }
};

TEST_F(Debug2Test, KeepsTextsOnlyOnceActivatedButAlwaysWritesTheEngineLog) {
    LogCapture capture;
    Debug2::Log("before");
    EXPECT_EQ(Debug2::getLog(), "");
    Debug2::ActivateLog();
    Debug2::Log("one");
    Debug2::Log(2);
    Debug2::Log(2.5f);
    Debug2::Log(std::string("four"));
    // Each kept text brings its own leading newline, hence the one at the start. "before" is
    // missing here but makes up the fifth line in the engine log.
    EXPECT_EQ(Debug2::getLog(), "\none\n2\n2.5\nfour");
    ASSERT_EQ(capture.Lines().size(), 5u);
    EXPECT_EQ(capture.Lines()[0].text, "before");
    EXPECT_EQ(capture.Lines()[3].text, "2.5");
}

TEST_F(Debug2Test, AutoclearKeepsOnlyTheLastTextAndClearEmpties) {
    Debug2::ActivateLog();
    Debug2::SetAutoclear(true);
    Debug2::Log("one");
    Debug2::Log("two");
    // With autoclear the text is stored without the leading newline that appending gives.
    EXPECT_EQ(Debug2::getLog(), "two");
    Debug2::Clear();
    EXPECT_EQ(Debug2::getLog(), "");
}

TEST_F(Debug2Test, WarningsAndErrorsGoToTheEngineLogButAreNotKept) {
    Debug2::ActivateLog();
    LogCapture capture;
    Debug2::LogWarning("low fuel");
    Debug2::LogError("no car");
    EXPECT_EQ(Debug2::getLog(), "");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "low fuel"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no car"));
}

TEST_F(Debug2Test, KeptTextIsBoundedAndDropsWholeOldLines) {
    Debug2::ActivateLog();
    LogCapture capture;  // keeps the engine log quiet
    const std::string line(100, 'x');
    // 2000 lines of 100 characters and a newline make 202,000 bytes; the limit has to lie below
    // that for any trimming to be tested.
    for (int i = 0; i < 2000; ++i) Debug2::Log(line);
    Debug2::Log("last");
    const std::string& kept = Debug2::getLog();
    EXPECT_LE(kept.size(), Debug2::kMaxLogBytes);
    // A cut through the middle of a line would leave an x in front.
    EXPECT_EQ(kept.front(), '\n');
    EXPECT_EQ(kept.substr(kept.size() - 5), "\nlast");
}

TEST_F(Debug2Test, RaysAreLinesFromTheStartAlongTheDirection) {
    std::vector<std::pair<engine::Vector3, engine::Vector3>> lines;
    Debug2::DrawLine({0, 0, 0}, {1, 0, 0}, engine::Color::Red());  // no sink: dropped
    Debug2::SetLineSink([&](const engine::Vector3& a, const engine::Vector3& b, const engine::Color&) { lines.emplace_back(a, b); });
    // The direction is added as it is, not scaled to unit length: 3 + 5 gives z = 8.
    Debug2::DrawRay({1, 2, 3}, {0, 0, 5});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, engine::Vector3(1, 2, 8));
    EXPECT_EQ(Debug2::getLog(), "");
}
