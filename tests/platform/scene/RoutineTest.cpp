/*
 * Runs routines, which are functions attached to a component and called once a frame between the
 * Update and LateUpdate steps. A routine goes on while it returns true and ends when it returns
 * false, throws, is stopped by its handle, or its component is disabled, deactivated or destroyed.
 * The tests interleave routine entries with hook entries in the shared journal to check both order
 * and number of runs.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace SceneTests {
namespace {

using Platform::GameObject;
using Platform::RoutineHandle;
using Strings = std::vector<std::string>;

class Routines : public SceneTest {
protected:
    // Empties the journal of Awake and OnEnable, so expectations begin with the Start of the first
    // frame.
    Recorder& Make(const std::string& tag) {
        auto& recorder = GameObject::Create(tag).AddComponent<Recorder>(tag, journal);
        Take();
        return recorder;
    }
    /// A routine that notes each run and keeps going while `runs` stays below `limit`.
    std::function<bool()> Counting(const std::string& name, int limit) {
        // Shared because a std::function may be copied; the copies then go on counting together.
        auto runs = std::make_shared<int>(0);
        return [this, name, limit, runs] {
            journal.push_back(name);
            // Counts first, then compares: with a limit of 2 the results are true and false, so it
            // runs twice; with a limit of 1 it runs once.
            return ++*runs < limit;
        };
    }
};

TEST_F(Routines, RunOncePerFrameAfterUpdatesUntilTheyReturnFalse) {
    auto& a = Make("a");
    Make("b");
    a.StartRoutine(Counting("routine", 2));
    RunFrames(3);
    EXPECT_EQ((Strings{"a.Start", "b.Start", "a.Update", "b.Update", "routine", "a.LateUpdate", "b.LateUpdate",
                       "a.Update", "b.Update", "routine", "a.LateUpdate", "b.LateUpdate",
                       "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}),
              Take());
    EXPECT_EQ(0u, a.RoutineCount());
}

TEST_F(Routines, StopRoutineStopsOnlyThatRoutine) {
    auto& a = Make("a");
    RoutineHandle first = a.StartRoutine(Counting("first", 100));
    RoutineHandle second = a.StartRoutine(Counting("second", 100));
    EXPECT_FALSE(first == second);
    RunFrames(1);
    a.StopRoutine(first);
    // Stopping a routine again, or passing an empty handle, does nothing and leaves the second
    // routine running.
    a.StopRoutine(first);
    a.StopRoutine({});
    Take();
    RunFrames(1);
    EXPECT_EQ((Strings{"a.Update", "second", "a.LateUpdate"}), Take());
}

TEST_F(Routines, DisablingDeactivatingOrDestroyingStopsRoutines) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> stop;
        std::function<void(Recorder&)> resume;
    };
    // Resuming comes before the next frame, which shows that routines are dropped at the
    // interruption and not merely paused. A destroyed component has nothing to resume.
    const Case cases[] = {
        {"disabled", [](Recorder& r) { r.SetEnabled(false); }, [](Recorder& r) { r.SetEnabled(true); }},
        {"deactivated", [](Recorder& r) { r.GetGameObject().SetActive(false); },
         [](Recorder& r) { r.GetGameObject().SetActive(true); }},
        {"destroyed", [](Recorder& r) { Platform::Object::Destroy(&r); }, [](Recorder&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& a = Make("a");
        a.StartRoutine(Counting("routine", 100));
        RunFrames(1);
        c.stop(a);
        c.resume(a);
        Take();
        RunFrames(1);
        auto entries = Take();
        EXPECT_EQ(0, std::count(entries.begin(), entries.end(), "routine"));
        Platform::FrameLoop::Reset();
    }
}

TEST_F(Routines, RoutineStartedOrStoppedByARoutineTakesEffectSafely) {
    auto& a = Make("a");
    RoutineHandle self;
    // The body captures the handle by reference and reads it when it first runs, in a later frame,
    // by which time the assignment is done.
    self = a.StartRoutine([&] {
        journal.push_back("outer");
        a.StartRoutine(Counting("inner", 1));
        a.StopRoutine(self);
        return true;  // ignored: it stopped itself
    });
    RunFrames(2);
    // The inner routine is started during the routine step of frame 1 and waits until frame 2. The
    // outer one runs once, because its own stop outweighs the true it returns.
    EXPECT_EQ((Strings{"a.Start", "a.Update", "outer", "a.LateUpdate", "a.Update", "inner", "a.LateUpdate"}), Take());
    EXPECT_EQ(0u, a.RoutineCount());
}

TEST_F(Routines, ThrowingRoutineIsLoggedAndStopped) {
    Platform::ConsoleCapture console;
    auto& a = Make("a");
    a.StartRoutine([]() -> bool { throw Platform::InvalidOperationException("routine failed"); });
    RunFrames(3);
    // Three frames but one log entry: unlike a throwing Update, a throwing routine isn't called
    // again.
    EXPECT_EQ(1u, console.Count("routine failed"));
    EXPECT_EQ(0u, a.RoutineCount());
}

TEST_F(Routines, StartingOnAnInactiveComponentOrWithoutABodyIsRefused) {
    auto& a = Make("a");
    EXPECT_THROW(a.StartRoutine({}), Platform::ArgumentNullException);
    // Disabling must make StartRoutine refuse, not queue the routine for later; the message names
    // the component's object.
    a.SetEnabled(false);
    try {
        a.StartRoutine(Counting("routine", 1));
        FAIL() << "expected a refusal";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_NE(std::string::npos, error.Message().find("'a' is inactive")) << error.Message();
    }
}

}  // namespace
}  // namespace SceneTests
