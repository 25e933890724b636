/*
 * Compares what the console writes to stdout with what its listeners receive. Printed captures
 * stdout around one call while a ConsoleCapture collects the entries, so a message can be followed
 * on both routes. Debug printing, the print threshold and the colour mode are set through static
 * calls on Console, and the later steps of a test run under them, so the order of the steps
 * matters.
 */
#include "platform/core/Console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"

using Platform::Console;
using Platform::LogType;

namespace {

/// What the console prints to stdout while `write` runs.
template <class F>
std::string Printed(F write) {
    // gtest allows one stdout capture at a time, so calls to Printed cannot be nested.
    testing::internal::CaptureStdout();
    write();
    return testing::internal::GetCapturedStdout();
}

class ConsoleTest : public ::testing::Test {};

}  // namespace

TEST_F(ConsoleTest, DebugLinesReachListenersButArePrintedOnlyWhenAskedFor) {
    // Has to exist before the first log call, as the checks at the end count all four messages.
    Platform::ConsoleCapture capture;
    EXPECT_EQ(Printed([] { Console::LogDebug("detail"); }), "");
    EXPECT_EQ(Printed([] { Console::Log("note"); }), "note\n");
    Console::SetDebugPrinting(true);
    EXPECT_EQ(Printed([] { Console::LogDebug("detail"); }), "detail\n");
    // Debug printing is still on, so the empty output that follows comes from the threshold alone.
    Console::SetPrintThreshold(LogType::Warning);
    EXPECT_EQ(Printed([] { Console::LogDebug("detail"); }), "") << "less severe than the threshold";

    const auto entries = capture.Entries();
    // Four entries for two printed lines: the debug messages kept from stdout still arrived here.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Type, LogType::Log);
    EXPECT_TRUE(entries[0].Debug);
    EXPECT_FALSE(entries[1].Debug);
}

// The engine's rich-text tags: ANSI colours on a terminal, stripped in a file or a pipe; the
// listeners read the message as it was written.
TEST_F(ConsoleTest, RichTextTagsPrintAsColoursOnATerminalAndAreStrippedElsewhere) {
    // Closing a nested colour returns to the outer one: "#f80" doubles its digits to ff, 88, 00,
    // hence 255;136;0, and that code is sent again after the green b. An unclosed tag ends in a
    // full reset, and unknown or malformed tags stay as text.
    struct Case {
        const char* message;
        const char* plain;
        const char* ansi;
    } cases[] = {
        {"<color=red>Gems</color> 5", "Gems 5", "\x1b[38;2;255;0;0mGems\x1b[39m 5"},
        {"<color=#00CFFF>Add XP: 3</color>", "Add XP: 3", "\x1b[38;2;0;207;255mAdd XP: 3\x1b[39m"},
        {"<color=\"#f80\">a<color=green>b</color>c</color>", "abc",
         "\x1b[38;2;255;136;0ma\x1b[38;2;0;128;0mb\x1b[38;2;255;136;0mc\x1b[39m"},
        {"<b>TabsControl (Tabs)</b>: <i>x</i>", "TabsControl (Tabs): x", "\x1b[1mTabsControl (Tabs)\x1b[22m: \x1b[3mx\x1b[23m"},
        {"<size=20>big</size>", "big", "big"},
        {"<color=green>never closed", "never closed", "\x1b[38;2;0;128;0mnever closed\x1b[0m"},
        {"a <= b, <tag>, <color=> and </colour>", "a <= b, <tag>, <color=> and </colour>",
         "a <= b, <tag>, <color=> and </colour>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // New for each case, so that it holds just the three messages logged below, one per colour
        // mode.
        Platform::ConsoleCapture capture;
        Console::SetColours(Platform::ConsoleColours::Never);
        EXPECT_EQ(Printed([&] { Console::Log(c.message); }), std::string(c.plain) + "\n");
        Console::SetColours(Platform::ConsoleColours::Always);
        EXPECT_EQ(Printed([&] { Console::Log(c.message); }), std::string(c.ansi) + "\n");
        Console::SetColours(Platform::ConsoleColours::Auto);
        EXPECT_EQ(Printed([&] { Console::Log(c.message); }), std::string(c.plain) + "\n") << "the captured output is a file";
        EXPECT_EQ(capture.Messages(), std::vector<std::string>(3, c.message));
    }
}

// An exception entry carries the error's stack trace apart from its message, and none where the
// error knows none.
TEST_F(ConsoleTest, ExceptionEntriesCarryTheirStackTraceApart) {
    Platform::ConsoleCapture capture;
    Platform::InvalidOperationException traced("lost");
    // The trace travels in the error's data under this key. It must be set before
    // make_exception_ptr, which copies the error.
    traced.Data()["StackTrace"] = std::string("Game.Level.Update ()");
    testing::internal::CaptureStderr();
    Console::LogException(std::make_exception_ptr(traced));
    Console::LogException(std::make_exception_ptr(Platform::InvalidOperationException("plain")));
    Console::LogError("an error");
    testing::internal::GetCapturedStderr();
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Type, LogType::Exception);
    EXPECT_EQ(entries[0].Message, "System.InvalidOperationException: lost");
    EXPECT_EQ(entries[0].StackTrace, "Game.Level.Update ()");
    EXPECT_EQ(entries[1].StackTrace, "");
    EXPECT_EQ(entries[2].StackTrace, "");
}
