#include "platform/core/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"

using Platform::ProcessLayer;
using Platform::ProcessState;
using Platform::ProcessStateRegistration;

namespace {

// Registrations stay for the whole program, so they record only while a test listens.
struct Recorder {
    bool listening = false;
    bool failing = false;
    std::vector<std::string> trace;
};

Recorder& Recorded() {
    static Recorder recorder;
    return recorder;
}

void Record(const char* owner) {
    if (Recorded().listening) Recorded().trace.emplace_back(owner);
}

// Owners touched in this order, as state of several layers would be on first use.
void UseOwners() {
    static const ProcessStateRegistration platform(ProcessLayer::Platform, [] { Record("platform"); });
    static const ProcessStateRegistration firstGame(ProcessLayer::Game, [] { Record("game, first"); });
    static const ProcessStateRegistration app(ProcessLayer::App, [] { Record("app"); });
    static const ProcessStateRegistration secondGame(ProcessLayer::Game, [] { Record("game, second"); });
    static const ProcessStateRegistration world(ProcessLayer::World, [] { Record("world"); });
    static const ProcessStateRegistration threads(ProcessLayer::Threads, [] { Record("threads"); });
}

void UseFailingOwner() {
    static const ProcessStateRegistration failing(ProcessLayer::Services, [] {
        if (Recorded().failing) throw Platform::InvalidOperationException("reset failed");
    });
    static const ProcessStateRegistration below(ProcessLayer::Framework, [] { Record("below the failing one"); });
}

std::vector<std::string> ResetAndRecord() {
    Recorded().trace.clear();
    Recorded().listening = true;
    ProcessState::ResetForTests();
    Recorded().listening = false;
    return Recorded().trace;
}

}  // namespace

TEST(ProcessState, ResetsEachOwnerOnceThreadsAndWorldFirstThenTopLayerDownLatestFirstWithinALayer) {
    for (int use = 0; use < 3; ++use) UseOwners();
    EXPECT_EQ(ResetAndRecord(),
              (std::vector<std::string>{"threads", "world", "game, second", "game, first", "app", "platform"}));
    // The registrations outlive a reset: the next one runs them again.
    EXPECT_EQ(ResetAndRecord().size(), 6u);
}

TEST(ProcessState, AFailingResetStopsNoOtherAndIsRethrownAfterAll) {
    UseFailingOwner();
    Platform::ConsoleCapture console;
    Recorded().failing = true;
    Recorded().trace.clear();
    Recorded().listening = true;
    EXPECT_THROW(ProcessState::ResetForTests(), Platform::InvalidOperationException);
    Recorded().listening = false;
    Recorded().failing = false;
    EXPECT_EQ(Recorded().trace, std::vector<std::string>{"below the failing one"});
    EXPECT_EQ(console.Count("reset failed"), 1u);
}
