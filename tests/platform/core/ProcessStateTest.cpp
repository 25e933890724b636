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

// One recorder per test: the owners of the other test reset too.
template <int Test>
Recorder& Recorded() {
    static Recorder recorder;
    return recorder;
}

template <int Test>
void Record(const char* owner) {
    if (Recorded<Test>().listening) Recorded<Test>().trace.emplace_back(owner);
}

// Owners touched in this order, as state of several layers would be on first use.
void UseOwners() {
    static const ProcessStateRegistration platform(ProcessLayer::Platform, [] { Record<1>("platform"); });
    static const ProcessStateRegistration firstGame(ProcessLayer::Game, [] { Record<1>("game, first"); });
    static const ProcessStateRegistration app(ProcessLayer::App, [] { Record<1>("app"); });
    static const ProcessStateRegistration secondGame(ProcessLayer::Game, [] { Record<1>("game, second"); });
    static const ProcessStateRegistration world(ProcessLayer::World, [] { Record<1>("world"); });
    static const ProcessStateRegistration threads(ProcessLayer::Threads, [] { Record<1>("threads"); });
}

void UseFailingOwner() {
    static const ProcessStateRegistration failing(ProcessLayer::Services, [] {
        if (Recorded<2>().failing) throw Platform::InvalidOperationException("reset failed");
    });
    static const ProcessStateRegistration below(ProcessLayer::Framework, [] { Record<2>("below the failing one"); });
}

template <int Test>
std::vector<std::string> ResetAndRecord() {
    auto& recorded = Recorded<Test>();
    recorded.trace.clear();
    recorded.listening = true;
    ProcessState::ResetForTests();
    recorded.listening = false;
    return recorded.trace;
}

}  // namespace

TEST(ProcessState, ResetsEachOwnerOnceThreadsAndWorldFirstThenTopLayerDownLatestFirstWithinALayer) {
    for (int use = 0; use < 3; ++use) UseOwners();
    EXPECT_EQ(ResetAndRecord<1>(),
              (std::vector<std::string>{"threads", "world", "game, second", "game, first", "app", "platform"}));
    // The registrations outlive a reset: the next one runs them again.
    EXPECT_EQ(ResetAndRecord<1>().size(), 6u);
}

TEST(ProcessState, AFailingResetStopsNoOtherAndIsRethrownAfterAll) {
    UseFailingOwner();
    Platform::ConsoleCapture console;
    Recorded<2>().failing = true;
    EXPECT_THROW(ResetAndRecord<2>(), Platform::InvalidOperationException);
    Recorded<2>().listening = false;
    Recorded<2>().failing = false;
    EXPECT_EQ(Recorded<2>().trace, std::vector<std::string>{"below the failing one"});
    EXPECT_EQ(console.Count("reset failed"), 1u);
}
