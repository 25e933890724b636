/*
 * Resets the process around each test and makes a failed reset count. A throw before a test is
 * charged to that test; one after it is printed and clears a flag that main turns into the exit
 * code.
 */
#include "support/ProcessReset.h"

#include <atomic>
#include <cstdio>
#include <exception>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"

namespace TestSupport {
namespace {

// Nothing sets it back to true, so one failed reset fails the whole run.
std::atomic<bool> g_succeeded{true};

}  // namespace

void ProcessResetListener::OnTestStart(const ::testing::TestInfo&) {
    try {
        Platform::ProcessState::ResetForTests();
    } catch (...) {
        ADD_FAILURE() << "Resetting the process before the test failed: "
                      << Platform::FullText(std::current_exception());
    }
}

void ProcessResetListener::OnTestEnd(const ::testing::TestInfo& test) {
    try {
        Platform::ProcessState::ResetForTests();
    } catch (...) {
        // The test's result is final by now: report here and fail the program.
        std::fprintf(stderr, "Resetting the process after %s.%s failed: %s\n", test.test_suite_name(), test.name(),
                     Platform::FullText(std::current_exception()).c_str());
        g_succeeded = false;
    }
}

bool ProcessResetListener::Succeeded() { return g_succeeded; }

void ProcessTest::TearDown() { Platform::ProcessState::ResetForTests(); }

}  // namespace TestSupport
