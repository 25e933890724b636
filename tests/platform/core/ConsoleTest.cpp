#include "platform/core/Console.h"

#include <gtest/gtest.h>

#include <string>

using Platform::Console;
using Platform::LogType;

namespace {

/// What the console prints to stdout while `write` runs.
template <class F>
std::string Printed(F write) {
    testing::internal::CaptureStdout();
    write();
    return testing::internal::GetCapturedStdout();
}

class ConsoleTest : public ::testing::Test {};

}  // namespace

TEST_F(ConsoleTest, DebugLinesReachListenersButArePrintedOnlyWhenAskedFor) {
    Platform::ConsoleCapture capture;
    EXPECT_EQ(Printed([] { Console::LogDebug("detail"); }), "");
    EXPECT_EQ(Printed([] { Console::Log("note"); }), "note\n");
    Console::SetDebugPrinting(true);
    EXPECT_EQ(Printed([] { Console::LogDebug("detail"); }), "detail\n");
    Console::SetPrintThreshold(LogType::Warning);
    EXPECT_EQ(Printed([] { Console::LogDebug("detail"); }), "") << "less severe than the threshold";

    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Type, LogType::Log);
    EXPECT_TRUE(entries[0].Debug);
    EXPECT_FALSE(entries[1].Debug);
}
