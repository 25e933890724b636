/*
 * Covers the stack of back-button handlers, the two input sources that feed it and the two
 * switches for touch input. A press walks from the newest handler down: PassThrough carries it on,
 * Suppress ends it, and a handler that sets nothing is held unless the press had already been
 * passed on to it. Scripted handlers write their names to a journal, so the tests read the path of
 * a press as a list of names. Most tests press the controller directly; those for the input
 * sources go through the Escape key and the frame loop instead.
 */
#include "ui/screens/BackButtonController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/input/Input.h"
#include "support/FrameLoopFixture.h"
#include "support/TemporaryFolder.h"
#include "ui/screens/EventSystemTouchesController.h"
#include "ui/screens/InputSystemBackButtonController.h"
#include "ui/screens/InputSystemTouchesController.h"
#include "ui/screens/LegacyBackButtonController.h"

namespace {

using namespace Wendax;
using ScreensTests::ScriptedHandler;
using Result = BackButtonPressedEventResult;

// Keeps one controller and one journal per test. The handlers are locals of the tests and write to
// this journal.
class BackButtonControllerTest : public TestSupport::FrameLoopTest {
protected:
    // Empties the journal first and returns a copy, so each result holds the calls of that one
    // press, in the order they were made.
    std::vector<std::string> Press() {
        journal.clear();
        controller.PropagateBackButtonPressed();
        return journal;
    }

    std::vector<std::string> journal;
    BackButtonController controller;
};

TEST_F(BackButtonControllerTest, APressWalksDownWhilePassedThroughAndAHandlerThatSetsNothingIsHeld) {
    ScriptedHandler suppress("suppress", journal, Result::Suppress);
    ScriptedHandler pass("pass", journal, Result::PassThrough);
    EXPECT_TRUE(Press().empty()) << "an empty stack";
    controller.Add(suppress);
    controller.Add(pass);
    // "pass" was added last and is asked first; it passes the press on, and "suppress" ends the
    // walk.
    EXPECT_EQ((std::vector<std::string>{"pass", "suppress"}), Press());
    EXPECT_EQ((std::vector<std::string>{"pass", "suppress"}), Press()) << "a suppressing handler stays ready";

    ScriptedHandler silent("silent", journal);
    controller.Add(silent);
    EXPECT_EQ(std::vector<std::string>{"silent"}, Press()) << "setting nothing holds it";
    EXPECT_TRUE(Press().empty()) << "the held handler stops every later press, uncalled";
    // The hold is kept in the handler's entry, which is why later presses can stop there without
    // calling it.
    EXPECT_EQ(Result::Hold, controller.Entities().back().Status);

    // The press goes through "above" and then meets the held "silent", which stops it uncalled, so
    // the journal has one name.
    ScriptedHandler above("above", journal, Result::PassThrough);
    controller.Add(above);
    EXPECT_EQ(std::vector<std::string>{"above"}, Press()) << "a handler above a held one still hears presses";
    // Removing the held handler opens the way again for the ones beneath it.
    controller.Remove(silent);
    controller.Remove(above);
    EXPECT_EQ((std::vector<std::string>{"pass", "suppress"}), Press());
}

TEST_F(BackButtonControllerTest, APassedThroughPressStaysPassedForHandlersThatSetNothing) {
    ScriptedHandler bottom("bottom", journal, Result::Suppress);
    ScriptedHandler silent("silent", journal);
    ScriptedHandler pass("pass", journal, Result::PassThrough);
    controller.Add(bottom);
    controller.Add(silent);
    controller.Add(pass);
    // "silent" sets nothing here too, yet "bottom" is still called: the PassThrough from the
    // handler above stays in force until somebody sets another result.
    EXPECT_EQ((std::vector<std::string>{"pass", "silent", "bottom"}), Press());
    // Entities are in the order of adding, so index 1 is "silent", between "bottom" at 0 and
    // "pass" at 2.
    EXPECT_EQ(Result::None, controller.Entities()[1].Status) << "passed on, not held";

    controller.Remove(bottom);
    EXPECT_EQ((std::vector<std::string>{"pass", "silent"}), Press()) << "past the bottom, nobody is held";
}

TEST_F(BackButtonControllerTest, AHandlersErrorIsLoggedAndTheWalkGoesOn) {
    ScriptedHandler bottom("bottom", journal, Result::Suppress);
    ScriptedHandler failing("failing", journal, Result::PassThrough);
    // The throw comes from within the handler's call. The controller has to catch it there, or
    // "bottom" would not hear the press and the exception would leave Press.
    failing.during = [] { throw Platform::InvalidOperationException("broken handler"); };
    controller.Add(bottom);
    controller.Add(failing);
    Platform::ConsoleCapture console;
    EXPECT_EQ((std::vector<std::string>{"failing", "bottom"}), Press());
    EXPECT_EQ(1u, console.Count("broken handler"));
}

TEST_F(BackButtonControllerTest, ASecondRegistrationIsWarnedAboutAndChangesNothing) {
    ScriptedHandler handler("handler", journal, Result::Suppress);
    auto& object = Platform::GameObject::Create("Popup");
    auto& screen = object.AddComponent<ScreensTests::PlainScreen>();
    Platform::ConsoleCapture console;
    controller.Add(handler);
    controller.Add(handler);
    controller.Add(screen);
    controller.Add(screen);
    EXPECT_EQ(2u, controller.Count());
    const auto warnings = console.Messages();
    ASSERT_EQ(2u, warnings.size());
    // Whole texts are compared, spelling included, so a change to the wording in the controller
    // has to be made here as well. A plain handler is named by its type, a component by its
    // object's name with the type in brackets.
    EXPECT_EQ("The handelr ScreensTests.ScriptedHandler already exists in queue.", warnings[0]);
    EXPECT_EQ("The handelr Popup (ScreensTests.PlainScreen) already exists in queue.", warnings[1]);
    controller.Remove(screen);
}

TEST_F(BackButtonControllerTest, RegistrationsDuringAPressApplyAfterItInTheOrderMade) {
    ScriptedHandler bottom("bottom", journal, Result::PassThrough);
    ScriptedHandler top("top", journal);
    ScriptedHandler added("added", journal, Result::Suppress);
    ScriptedHandler brief("brief", journal, Result::Suppress);
    controller.Add(bottom);
    controller.Add(top);
    // Runs inside the press, while the controller is walking its stack. The changes are queued and
    // then replayed in order: from bottom, top the stack becomes added, bottom.
    top.during = [&] {
        controller.Add(added);
        controller.Add(brief);
        controller.Remove(brief);  // asked in this order, so it ends up removed
        controller.Remove(bottom);
        controller.Add(bottom);  // removed, then back on top
        controller.Remove(top);  // its own removal: held for the rest of this press, then gone
    };
    EXPECT_EQ(std::vector<std::string>{"top"}, Press()) << "held: the press went no further";
    top.during = nullptr;
    ASSERT_EQ(2u, controller.Count());
    EXPECT_EQ(&added, controller.Entities()[0].Handler);
    EXPECT_EQ(&bottom, controller.Entities()[1].Handler);
    // Confirms the new order with a real press: "bottom" is now on top and passes it on to
    // "added".
    EXPECT_EQ((std::vector<std::string>{"bottom", "added"}), Press());
}

TEST_F(BackButtonControllerTest, TheInputSystemKindDeliversPressesOfTheBackActionWhileEnabled) {
    InputSystemBackButtonController input;
    // ASSERT, since the next lines go through the pointer.
    ASSERT_NE(nullptr, input.BackButtonAction()) << "from the WendaxAssets content";
    EXPECT_EQ("BackButton", input.BackButtonAction()->Name());
    EXPECT_TRUE(input.BackButtonAction()->Enabled());
    ScriptedHandler handler("handler", journal, Result::Suppress);
    input.Add(handler);

    Platform::Input::PressKey(Platform::KeyCode::Escape);
    // The key press is delivered by the frame loop, so the handler is not called until a frame has
    // run.
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>{"handler"}, journal);
    input.SetIsEnabled(false);
    // The key is still down from before. Releasing it first makes the second PressKey a new press,
    // so the silence that follows comes from the switch and not from a key already held.
    Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
    Platform::Input::PressKey(Platform::KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(1u, journal.size()) << "no press while disabled";
}

TEST_F(BackButtonControllerTest, WithoutTheFrameworkAssetsAnErrorNamesThemAndNoPressComes) {
    TestSupport::TemporaryFolder empty("no-content-");
    Platform::Application::SetContentPath(empty.Path().string());
    Platform::ConsoleCapture console;
    InputSystemBackButtonController input;
    // The empty content folder is needed only while the controller is constructed. The action is
    // still null after the path is set back, so the lookup is not tried again.
    Platform::Application::SetContentPath("");
    EXPECT_EQ(nullptr, input.BackButtonAction());
    EXPECT_EQ(1u, console.Count("The content asset 'WendaxAssets' is missing."));
}

TEST_F(BackButtonControllerTest, TheLegacyKindPollsTheEscapeKey) {
    auto& legacy = Platform::GameObject::Create("Back").AddComponent<LegacyBackButtonController>();
    ScriptedHandler handler("handler", journal, Result::Suppress);
    legacy.Add(handler);
    Platform::Input::PressKey(Platform::KeyCode::Escape);
    // The key stays down for both frames, but the handler is called once: the polling looks for
    // the moment of going down, not for the key being held.
    RunFrames(2);
    EXPECT_EQ(std::vector<std::string>{"handler"}, journal) << "once, in the frame the key went down";
    legacy.Remove(handler);
    EXPECT_EQ(0u, legacy.Controller().Count());
}

TEST_F(BackButtonControllerTest, SwitchingTouchesOffAndOnRestoresExactlyTheActionsThatWereOn) {
    InputSystemBackButtonController input;
    Platform::InputAction tap("Tap");
    Platform::InputAction drag("Drag");
    tap.Enable();
    InputSystemTouchesController touches;
    // Remembers the back-button action and "Tap", which are on, and turns them off. "Drag" is not
    // on yet and so is not among them.
    touches.SetIsEnabled(false);
    EXPECT_FALSE(touches.IsEnabled());
    EXPECT_TRUE(Platform::InputSystem::ListEnabledActions().empty()) << "the back-button action too";
    // Switching off twice must not replace the remembered actions with the list that is now empty,
    // or nothing would come back on.
    touches.SetIsEnabled(false);
    // Turned on while touches are off. It is not among the remembered actions, and the restore
    // must leave it on beside them.
    drag.Enable();
    touches.SetIsEnabled(true);
    EXPECT_EQ((std::vector<Platform::InputAction*>{input.BackButtonAction(), &tap, &drag}),
              Platform::InputSystem::ListEnabledActions());
    drag.Disable();
    touches.SetIsEnabled(true);
    EXPECT_FALSE(drag.Enabled()) << "switching on again without switching off changes nothing";
}

TEST_F(BackButtonControllerTest, TheEventSystemKindIsTheEventSystemsSwitch) {
    auto& system = Platform::GameObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
    EventSystemTouchesController touches(&system);
    EXPECT_TRUE(touches.IsEnabled());
    // The change is read from the event system itself, so the controller passes the switch on
    // rather than only noting it.
    touches.SetIsEnabled(false);
    EXPECT_FALSE(system.Enabled());
    // Without an event system there is nothing to switch: turning it on is accepted, but the state
    // still reads as off.
    EventSystemTouchesController none(nullptr);
    none.SetIsEnabled(true);
    EXPECT_FALSE(none.IsEnabled());
}

}  // namespace
