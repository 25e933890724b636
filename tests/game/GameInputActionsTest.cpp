/*
 * Checks the input asset's definition and how receivers get its events, using simulated mouse and
 * touch input. The asset has an empty Player map and a General map with Tap and TapPosition;
 * receivers added to General are called back as frames run. Input therefore has to be set first
 * and a frame run after it, and the map must be enabled for anything to arrive. Receiver keeps the
 * phases and positions, so tests compare exact sequences and not just counts.
 */
#include "game/GameInputActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/data/JsonValue.h"
#include "platform/input/Input.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Game;
using Platform::InputAction;
using Platform::InputActionPhase;
using Platform::Vector2;

/// Records what each handler saw: the phase and, for taps, where the tap position was.
struct Receiver final : IGeneralActions {
    void OnTap(const InputAction::Context& context) override { taps.push_back(context.phase); }
    // Reads the value during the callback, so each entry is the position at that moment.
    void OnTapPosition(const InputAction::Context& context) override { positions.push_back(context.ReadVector2()); }
    std::vector<InputActionPhase> taps;
    std::vector<Vector2> positions;
};

class GameInputActionsTest : public TestSupport::FrameLoopTest {
protected:
    GameInputActions actions;
    // Press and release get a frame each, so the action sees both changes, and the hold is short
    // enough to count as a tap.
    void Click() {
        Platform::Input::PressMouseButton(0);
        RunFrames(1);
        Platform::Input::ReleaseMouseButton(0);
        RunFrames(1);
    }
};

TEST_F(GameInputActionsTest, TheDefinitionHasTheTwoMapsWithTheirActionsAndBindings) {
    const auto document = Platform::JsonValue::parse(GameInputActions::Definition());
    EXPECT_EQ("GameInputActions", document["name"]);
    EXPECT_TRUE(actions.controlSchemes().empty());
    EXPECT_TRUE(actions.Player().Get().Actions().empty());
    auto& tap = actions.General().Tap();
    auto& position = actions.General().TapPosition();
    EXPECT_EQ(Platform::InputActionType::Button, tap.Type());
    EXPECT_EQ("Tap", tap.Interactions());
    // Enabling doesn't report a tap for a button's current state, whereas the position action
    // below does report its current value.
    EXPECT_FALSE(tap.InitialStateCheck());
    EXPECT_EQ(Platform::InputActionType::Value, position.Type());
    EXPECT_EQ("Vector2", position.ExpectedControlType());
    EXPECT_TRUE(position.InitialStateCheck());

    std::vector<std::pair<std::string, std::string>> bindings;
    std::vector<std::string> ids;
    for (const auto& binding : actions.bindings()) {
        bindings.emplace_back(binding.path, binding.action);
        ids.push_back(binding.id);
    }
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"<Touchscreen>/touch0/press", "Tap"},
                                                                {"<Mouse>/leftButton", "Tap"},
                                                                {"<Touchscreen>/touch0/position", "TapPosition"},
                                                                {"<Mouse>/position", "TapPosition"}}),
              bindings);
    // Pools the ids of actions and maps with those of the bindings, so a clash between different
    // kinds is found too.
    for (auto* action : actions.GetEnumerator()) ids.push_back(action->Id());
    ids.push_back(actions.Player().Get().Id());
    ids.push_back(actions.General().Get().Id());
    // adjacent_find compares neighbours only, so equal ids must first be brought together.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.end(), std::adjacent_find(ids.begin(), ids.end())) << "every id is its own";
    EXPECT_EQ(&tap, actions.FindAction("General/Tap"));
    // The second argument asks for an exception when the name isn't found.
    EXPECT_THROW(actions.FindAction("General/Hold", true), Platform::ArgumentException);
}

TEST_F(GameInputActionsTest, AMouseClickTapsLikeAFingerAndFeedsTheTapPosition) {
    Receiver receiver;
    actions.General().AddCallbacks(&receiver);
    // Set before Enable, so the initial check has a position to report.
    Platform::Input::SetMousePosition({120, 80});
    actions.Enable();
    EXPECT_TRUE(actions.General().enabled());
    EXPECT_EQ(std::vector<Vector2>(2, Vector2(120, 80)), receiver.positions) << "the initial check: started, performed";
    EXPECT_EQ(Vector2(120, 80), actions.General().TapPosition().ReadVector2());

    Click();
    EXPECT_EQ((std::vector<InputActionPhase>{InputActionPhase::Started, InputActionPhase::Performed}), receiver.taps);

    receiver.taps.clear();
    Platform::Input::SetTouches({Platform::Touch{0, {40, 50}, Platform::TouchPhase::Began}});
    RunFrames(1);
    EXPECT_EQ(Vector2(40, 50), actions.General().TapPosition().ReadVector2());
    // Holding for 500 ms outlasts the tap interaction, so the press ends in Canceled instead of
    // Performed.
    Advance(500);
    Platform::Input::SetTouches({Platform::Touch{0, {40, 50}, Platform::TouchPhase::Ended}});
    RunFrames(1);
    EXPECT_EQ((std::vector<InputActionPhase>{InputActionPhase::Started, InputActionPhase::Canceled}), receiver.taps)
        << "a finger held too long does not tap";
}

TEST_F(GameInputActionsTest, ReceiversAreSubscribedOnceAndSetCallbacksReplacesThemAll) {
    actions.Enable();
    Receiver first, second;
    auto general = actions.General();
    general.AddCallbacks(&first);
    // Subscribing twice would give four phases for one click instead of two.
    general.AddCallbacks(&first);
    general.AddCallbacks(nullptr);
    general.RemoveCallbacks(&second);  // never added
    Click();
    EXPECT_EQ(2u, first.taps.size()) << "started and performed once each";

    general.AddCallbacks(&second);
    // Unregistering drops the subscriptions but leaves the receiver listed, and AddCallbacks skips
    // listed receivers. Only RemoveCallbacks, used further down, clears both so that adding works
    // again.
    general.UnregisterCallbacks(&second);
    general.AddCallbacks(&second);  // still listed: ignored
    Click();
    EXPECT_TRUE(second.taps.empty()) << "unregistered, and kept on the list";
    general.RemoveCallbacks(&second);
    general.AddCallbacks(&second);
    Click();
    EXPECT_EQ(2u, second.taps.size()) << "removed, so it can be added again";

    // Replacing the receivers with null leaves nobody subscribed, neither for taps nor for
    // positions.
    general.SetCallbacks(nullptr);
    first.taps.clear();
    second.taps.clear();
    Click();
    Platform::Input::SetMousePosition({1, 2});
    RunFrames(1);
    EXPECT_TRUE(first.taps.empty());
    EXPECT_TRUE(second.taps.empty());
    // Earlier moves may have left entries, so only the last one is compared with the new position.
    EXPECT_TRUE(first.positions.empty() || first.positions.back() != Vector2(1, 2));

    general.SetCallbacks(&second);
    Platform::Input::SetMousePosition({3, 4});
    RunFrames(1);
    EXPECT_EQ(Vector2(3, 4), second.positions.back());
}

TEST_F(GameInputActionsTest, ThePlayerMapSwitchesApartFromGeneralAndTheWholeAssetSwitchesBoth) {
    auto player = actions.Player();
    auto general = actions.General();
    actions.Enable();
    EXPECT_TRUE(player.enabled());
    EXPECT_TRUE(general.enabled());
    player.Disable();
    EXPECT_FALSE(player.enabled());
    EXPECT_TRUE(general.enabled());
    // Turned on again so that the asset-wide Disable has both maps to switch off.
    player.Enable();
    actions.Disable();
    EXPECT_FALSE(player.enabled());
    EXPECT_FALSE(general.enabled());
    // Separate Player() calls lead to the same map object, whether through Get() or the
    // conversion.
    EXPECT_EQ(&player.Get(), &static_cast<Platform::InputActionMap&>(actions.Player()));
}

}  // namespace
