#pragma once
// The registry of process-wide state. Every owner of state that outlives a test (singleton
// instances, static caches, installed hooks and handlers, static configuration) registers its
// reset once, and tests put the whole process back to its starting state in one call.
#include <functional>

namespace Platform {

/// Where an owner of process-wide state stands: the layers of the README, bottom to top, with
/// the platform split by what its parts use, and two stages that are not layers. Resets run from
/// the last value to the first: our own threads stop, the frame loop's world goes, then the
/// layers from the top down, so an owner is reset while the lower layers it uses are intact and
/// whatever its reset leaves behind (posted actions, waits, released handles) is cleared by the
/// lower layers' resets after it.
enum class ProcessLayer : int {
    PlatformCore,     // console, clock, application facts
    PlatformRuntime,  // frame loop, dispatcher, workers
    Platform,         // every other stand-in: devices, mobile, input, audio, storage, http, native SDK
    App,
    Framework,
    Sdk,
    Services,
    State,
    Backend,
    Assets,
    Ui,
    Economy,
    Decor,
    Game,
    Screens,
    Catalogue,
    Gameplay,
    Map,
    Narrative,
    Recycling,
    Events,
    Store,
    Contests,
    Mail,
    DevConsole,
    Bootstrap,
    /// What the frame loop holds for every layer (scenes with their components, suspended
    /// coroutines, posted actions): destroyed while the state of every layer is still intact.
    World,
    /// Threads of our own that call into any layer (the native SDK's): stopped before anything
    /// else is reset, so nothing runs beside the resets.
    Threads,
};

class ProcessState {
public:
    /// Adds an owner's reset (any thread). Use a ProcessStateRegistration, so it is added once.
    static void Register(ProcessLayer layer, std::function<void()> reset);
    /// Tests only, main thread: runs every registered reset, the top layer first and, within a
    /// layer, the latest registered first (state built later may stand on state built earlier).
    /// A reset that throws does not stop the others; the first error is rethrown at the end.
    static void ResetForTests();
};

/// Registers `reset` when constructed. Held in a function-local static next to the state, built
/// after it, it registers once, on first use, however often the function runs; state never used
/// needs no reset and costs nothing.
class ProcessStateRegistration {
public:
    ProcessStateRegistration(ProcessLayer layer, std::function<void()> reset);
    ProcessStateRegistration(const ProcessStateRegistration&) = delete;
    ProcessStateRegistration& operator=(const ProcessStateRegistration&) = delete;
};

}  // namespace Platform
