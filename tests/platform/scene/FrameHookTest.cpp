#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/scene/GameObject.h"

namespace SceneTests {
namespace {

using Platform::Component;
using Platform::GameObject;
using Strings = std::vector<std::string>;

/// Writes "<tag>.<hook>" into a journal; the hooks below decide which ones a type has.
class Noting : public Component {
public:
    Noting(std::string tag, Strings& journal) : _tag(std::move(tag)), _journal(&journal) {}
    Noting(const Noting&) = default;

protected:
    void Note(const std::string& hook) { _journal->push_back(_tag + "." + hook); }

private:
    std::string _tag;
    Strings* _journal;
};

/// Only a Start: the frame steps have no Update or LateUpdate of its own to call.
class StartOnly : public Noting {
public:
    using Noting::Noting;

protected:
    void Start() override { Note("Start"); }
};

/// Frame hooks kept private, as some types do.
class PrivateHooks : public Noting {
public:
    using Noting::Noting;
    PrivateHooks(const PrivateHooks&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PrivateHooks>(*this); }

private:
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

/// Inherits its base's private hooks without naming them.
class PrivateHeir : public PrivateHooks {
public:
    using PrivateHooks::PrivateHooks;
};

/// Public hooks in an intermediate base.
class PublicHooks : public Noting {
public:
    using Noting::Noting;
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

class PublicHeir : public PublicHooks {
public:
    using PublicHooks::PublicHooks;
};

/// Starts a routine on another component from its Update, the frame it runs.
class Starter : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class FrameHooks : public SceneTest {};

TEST_F(FrameHooks, EveryWayOfDeclaringTheHooksIsCalled) {
    GameObject& object = GameObject::Create("A");
    object.AddComponent<PrivateHooks>("private", journal);
    object.AddComponent<PrivateHeir>("privateHeir", journal);
    object.AddComponent<PublicHeir>("publicHeir", journal);
    object.AddComponent<StartOnly>("startOnly", journal);
    // A copy runs the hooks of its original's type.
    GameObject& source = GameObject::Create("Source");
    source.SetActive(false);
    source.AddComponent<PrivateHooks>("copy", journal);
    Platform::Object::Instantiate(source).SetActive(true);
    RunFrames(2);
    const Strings frame = {"private.Update",     "privateHeir.Update",     "publicHeir.Update",
                           "copy.Update",        "private.LateUpdate",     "privateHeir.LateUpdate",
                           "publicHeir.LateUpdate", "copy.LateUpdate"};
    Strings expected = {"startOnly.Start"};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(expected, Take());
}

TEST_F(FrameHooks, AComponentWithoutFrameHooksRunsARoutineStartedDuringTheUpdateStep) {
    GameObject& first = GameObject::Create("First");
    auto& starter = first.AddComponent<Starter>();
    auto& idle = GameObject::Create("Second").AddComponent<StartOnly>("idle", journal);
    RunFrames(1);
    EXPECT_EQ((Strings{"idle.Start"}), Take());

    // Started from an earlier component's Update: the routine step of the same frame runs it.
    starter.onUpdate = [&] {
        idle.StartRoutine([&] {
            journal.push_back("routine");
            return false;
        });
        starter.onUpdate = nullptr;
    };
    RunFrames(1);
    EXPECT_EQ((Strings{"routine"}), Take());
}

}  // namespace
}  // namespace SceneTests
