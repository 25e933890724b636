#pragma once
// Components for scene tests: one that records its hooks, one that counts its lifetimes.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

namespace SceneTests {

/// Hook names written as "<tag>.<Hook>" into a shared journal. An action registered for a hook
/// runs right after the entry is written, so tests can change the tree from inside a callback.
class Recorder : public Platform::Component {
public:
    Recorder(std::string tag, std::vector<std::string>& journal) : _tag(std::move(tag)), _journal(journal) {}
    Recorder& On(const std::string& hook, std::function<void()> action) {
        _actions[hook] = std::move(action);
        return *this;
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& hook);

    std::string _tag;
    std::vector<std::string>& _journal;
    std::map<std::string, std::function<void()>> _actions;
};

/// Counts constructions and destructions and checks that no instance is destroyed twice.
class Counted : public Platform::Component {
public:
    Counted();
    ~Counted() override;
    static int Alive() { return static_cast<int>(Live().size()); }
    static int Constructed;
    static int Destroyed;
    static int DoubleDestroyed;
    static void ResetCounts();

private:
    static std::set<const Counted*>& Live();
};

/// A component with no hooks, for lookups.
class Marker : public Platform::Component {
public:
    explicit Marker(int id = 0) : Id(id) {}
    int Id;
};

class SceneTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override { Counted::ResetCounts(); }
    /// The journal entries since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

}  // namespace SceneTests
