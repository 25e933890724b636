/*
 * Checks the wrappers that stand between callers and loggers. One forwards to a single logger, one
 * to a list, and GetLoggerWrapper chooses between them, a stub and null. Both forwarding wrappers
 * swallow a logger's error, so a broken logger neither disturbs the caller nor keeps later loggers
 * from their message. The tests share ownership of the loggers, so they can inspect them after the
 * call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "LoggerTestSupport.h"
#include "framework/LoggerUtils.h"
#include "framework/LoggerWrapper.h"
#include "framework/MultipleLoggersWrapper.h"
#include "framework/StubWrapper.h"

using namespace Wendax::Loggers;
using LoggerTests::LoggedLine;
using LoggerTests::RecordingLogger;
using LoggerTests::ThrowingLogger;

TEST(LoggerWrapper, ForwardsAndSwallowsTheLoggersError) {
    auto recording = std::make_shared<RecordingLogger>();
    LoggerWrapper(recording).Log(LogLevel::Warning, "w");
    EXPECT_EQ(recording->Lines, (std::vector<LoggedLine>{{LogLevel::Warning, "w"}}));

    auto throwing = std::make_shared<ThrowingLogger>();
    EXPECT_NO_THROW(LoggerWrapper(throwing).Log(LogLevel::Error, "e"));
    // Shows that the logger was really called, so the lack of an exception isn't due to a skipped
    // call.
    EXPECT_EQ(throwing->Calls, 1);
    // A null logger is accepted, and logging to it must not throw.
    EXPECT_NO_THROW(LoggerWrapper(nullptr).Log(LogLevel::Error, "e"));
}

namespace {

/// Appends its name to a shared list, to see the order loggers are called in.
class NamedLogger : public ILogger {
public:
    NamedLogger(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    void Log(LogLevel, const std::string& message) override { _calls.push_back(_name + ":" + message); }

private:
    // Refers to the test's own list, which must outlive the logger.
    std::vector<std::string>& _calls;
    std::string _name;
};

}  // namespace

TEST(MultipleLoggersWrapper, CallsEveryLoggerInOrderPastFailingOnes) {
    std::vector<std::string> calls;
    auto throwing = std::make_shared<ThrowingLogger>();
    // A failing logger comes first and again before the last one, with a null entry between, so a
    // and b are both reached only if errors and nulls are passed over.
    MultipleLoggersWrapper wrapper({throwing, std::make_shared<NamedLogger>(calls, "a"), nullptr, throwing,
                                    std::make_shared<NamedLogger>(calls, "b")});
    EXPECT_NO_THROW(wrapper.Log(LogLevel::Information, "i"));
    // The same logger is listed twice and is called twice: duplicates are kept.
    EXPECT_EQ(throwing->Calls, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:i", "b:i"}));
}

TEST(MultipleLoggersWrapper, KeepsItsOwnCopyOfTheList) {
    auto first = std::make_shared<RecordingLogger>();
    auto late = std::make_shared<RecordingLogger>();
    LoggerList loggers{first};
    MultipleLoggersWrapper wrapper(loggers);
    // Added after the wrapper was built, so the message must reach first only.
    loggers.push_back(late);
    wrapper.Log(LogLevel::Debug, "d");
    EXPECT_EQ(first->Lines.size(), 1u);
    EXPECT_TRUE(late->Lines.empty());
}

TEST(LoggerUtils, GetLoggerWrapperPicksTheWrapperForTheList) {
    enum class Kind { None, Stub, Single, Multiple };
    auto a = std::make_shared<RecordingLogger>();
    auto b = std::make_shared<RecordingLogger>();
    struct Case {
        const char* name;
        // An absent list is passed on as a null pointer, which is a different input from an empty
        // list.
        std::optional<LoggerList> loggers;
        bool createStub;
        Kind expected;
    };
    // With no loggers, whether the list is absent or empty, the flag decides between a stub and
    // null. With one logger the flag makes no difference.
    const Case cases[] = {
        {"absent list, stub wanted", std::nullopt, true, Kind::Stub},
        {"absent list, no stub", std::nullopt, false, Kind::None},
        {"empty list, stub wanted", LoggerList{}, true, Kind::Stub},
        {"empty list, no stub", LoggerList{}, false, Kind::None},
        {"one logger", LoggerList{a}, false, Kind::Single},
        {"one logger, stub wanted", LoggerList{a}, true, Kind::Single},
        {"two loggers", LoggerList{a, b}, false, Kind::Multiple},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share both loggers, so lines from an earlier row would spoil the counts below.
        a->Lines.clear();
        b->Lines.clear();
        auto logger = LoggerUtils::GetLoggerWrapper(c.loggers ? &*c.loggers : nullptr, c.createStub);
        switch (c.expected) {
            // There is nothing to log to, so continue moves the for loop on to the next row.
            case Kind::None: EXPECT_EQ(logger, nullptr); continue;
            case Kind::Stub: EXPECT_NE(std::dynamic_pointer_cast<StubWrapper>(logger), nullptr); break;
            case Kind::Single: EXPECT_NE(std::dynamic_pointer_cast<LoggerWrapper>(logger), nullptr); break;
            case Kind::Multiple: EXPECT_NE(std::dynamic_pointer_cast<MultipleLoggersWrapper>(logger), nullptr); break;
        }
        ASSERT_NE(logger, nullptr);
        logger->Log(LogLevel::Error, "line");
        // Every given logger is reached.
        std::size_t given = c.loggers ? c.loggers->size() : 0;
        // For {a} the size is 1, so a has one line and b none. For a stub it is 0 and neither has
        // any.
        EXPECT_EQ(a->Lines.size(), given >= 1 ? 1u : 0u);
        EXPECT_EQ(b->Lines.size(), given >= 2 ? 1u : 0u);
    }
}
