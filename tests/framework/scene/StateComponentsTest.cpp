// Components that report or mirror their object's life: the order and bits of the state events,
// the mirror of the active state, the rectangle's change event and the reactivator's frames.
#include "framework/scene/StateComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;
using Tovik::StateChangeDetector;

class StateComponentsTest : public TestSupport::FrameLoopTest {};

TEST_F(StateComponentsTest, EachSpecificEventComesBeforeTheStateChangeWithItsBit) {
    GameObject& object = GameObject::Create("Door");
    // Inactive until the listeners are in place; otherwise the first enabling would happen before
    // anyone could hear it.
    object.SetActive(false);
    auto& detector = object.AddComponent<StateChangeDetector>();
    std::vector<std::string> heard;
    auto a = detector.OnEnabled.Subscribe([&](GameObject& o) { heard.push_back("enabled " + o.Name()); });
    auto b = detector.OnDisabled.Subscribe([&](GameObject&) { heard.push_back("disabled"); });
    auto c = detector.OnDestroyed.Subscribe([&](GameObject&) { heard.push_back("destroyed"); });
    // The state is written as its number: 1 for enabled, 2 for disabled, 4 for destroyed. They are
    // separate bits, so the list below fixes their values as well as their order.
    auto d = detector.OnStateChanged.Subscribe([&](GameObject&, StateChangeDetector::State state) {
        heard.push_back("state " + std::to_string(static_cast<int>(state)));
    });
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    // Destroy() takes effect with the frame that follows, hence the RunFrames call. The object is
    // still active at this point, so it is disabled first: "disabled" and "state 2" come before
    // "destroyed" and "state 4".
    Platform::Object::Destroy(&object);
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"enabled Door", "state 1", "disabled", "state 2", "enabled Door", "state 1", "disabled",
                                               "state 2", "destroyed", "state 4"}));
}

TEST_F(StateComponentsTest, TheStatusSenderAndTheSyncMirrorTheEnabledSwitch) {
    GameObject& panel = GameObject::Create("Panel");
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    panel.SetActive(false);
    auto& sender = panel.AddComponent<Tovik::StatusEventSender>();
    auto& sync = panel.AddComponent<Tovik::StateSyncComponent>();
    sync._bind = {&a, &b};
    std::vector<bool> statuses;
    auto listening = sender.StatusChanged.Subscribe([&](GameObject&, bool on) { statuses.push_back(on); });
    panel.SetActive(true);
    // Switches off the one component, not the panel. The bound objects follow the sync, while the
    // sender on the same object stays silent.
    sync.SetEnabled(false);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    // Leaves the sync with a binding whose object no longer exists, which the next switch has to
    // step over to reach the rest.
    Platform::Object::DestroyImmediate(&b);
    sync.SetEnabled(true);
    EXPECT_TRUE(a.ActiveSelf()) << "a bound object that is gone is skipped";
    panel.SetActive(false);
    // One entry for each change of the panel's active state; the two switches of the sync add
    // none.
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
}

TEST_F(StateComponentsTest, TheCatcherFiresEveryFrameWhileTheRectanglesFlagIsSet) {
    GameObject& object = GameObject::Create("Label");
    auto& rect = object.AddComponent<Platform::RectTransform>();
    // The catcher sits on a different object from the rectangle it watches and reaches it through
    // its field alone.
    auto& catcher = GameObject::Create("Watcher").AddComponent<Tovik::RectTransformChangedCatcher>();
    catcher._rectTransform = &rect;
    int fired = 0;
    auto listening = catcher.OnRectTransformChanged.Subscribe([&](Platform::RectTransform& changed) {
        EXPECT_EQ(&changed, &rect);
        ++fired;
    });
    // Clears whatever the set-up left in the flag, so that the first two frames start from an
    // unchanged rectangle.
    object.GetTransform().SetHasChanged(false);
    RunFrames(2);
    EXPECT_EQ(fired, 0);
    rect.SetSizeDelta({300, 40});
    RunFrames(3);
    EXPECT_EQ(fired, 3) << "it does not clear the flag";
    // The flag is cleared before the move; the other way round the clearing would wipe out the
    // change just made, and the count would stay at 3.
    object.GetTransform().SetHasChanged(false);
    rect.SetAnchoredPosition({5, 5});
    RunFrames(1);
    EXPECT_EQ(fired, 4);
}

TEST_F(StateComponentsTest, TheReactivatorSwitchesItsTargetOffAndBackOnAfterItsFrames) {
    struct Case {
        const char* name;
        int deactivate, reactivate;
        // The frames at which the target goes off and comes back. The second is the sum of both
        // intervals: 0 + 1 = 1 and 2 + 3 = 5.
        int offAfterFrames, onAfterStartFrames;
    };
    for (const Case& c : {Case{"defaults", 0, 1, 0, 1}, Case{"2 and 3", 2, 3, 2, 5}}) {
        SCOPED_TRACE(c.name);
        GameObject& object = GameObject::Create("Blinker");
        auto& target = object.AddComponent<Platform::Image>();
        // Inactive until the target and the intervals are set, so that activation starts the
        // reactivator with these values.
        object.SetActive(false);
        auto& reactivator = object.AddComponent<Tovik::ComponentReactivator>();
        reactivator._component = &target;
        reactivator._deactivateInterval = c.deactivate;
        reactivator._reactivateInterval = c.reactivate;
        object.SetActive(true);  // created: awake; its start comes with the next frame
        // The first entry is read before any frame has run, so an index equals the number of
        // frames passed. With the default interval of 0 the target is already off here.
        std::vector<bool> enabled{target.Enabled()};
        for (int frame = 1; frame <= 7; ++frame) {
            RunFrames(1);
            enabled.push_back(target.Enabled());
        }
        // Frame 1 runs the start and the first routine step together.
        for (int frame = 0; frame <= 7; ++frame) {
            // Off from the first bound up to, but not including, the second. For 2 and 3 that
            // means frames 2, 3 and 4 are off, and the target is on again from 5 to 7.
            const bool off = frame >= c.offAfterFrames && frame < c.onAfterStartFrames;
            EXPECT_EQ(enabled[static_cast<std::size_t>(frame)], !off) << "frame " << frame;
        }
        Platform::Object::DestroyImmediate(&object);
    }
}

}  // namespace
