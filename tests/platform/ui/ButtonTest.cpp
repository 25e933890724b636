/*
 * Checks button presses and the event behind them: which listeners run, in what order, and what
 * happens when a listener changes the list, frees the button or throws. A fixture builds a panel
 * with a child button and keeps a journal that listeners write their names into. Subscriptions are
 * handles whose end removes the listener, so the fixture stores them for as long as a test needs
 * them. Each test then presses the button and compares the journal and the result of the press.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

// Holds plain pointers to objects it doesn't own; after a loop reset they are stale until Build
// runs again.
class ButtonPress : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override { Build(); }
    /// A fresh panel with a button under it, listeners and journal empty.
    void Build() {
        // Ends the listeners of the previous button before a new one is made.
        subscriptions.clear();
        panel = &GameObject::Create("Panel");
        button = &panel->CreateChild("Button").AddComponent<Button>();
        journal.clear();
    }
    /// Keeps a listener until the test ends.
    Subscription& Keep(Subscription subscription) { return subscriptions.emplace_back(std::move(subscription)); }
    /// A listener that writes `name` into the journal.
    Subscription& Note(const std::string& name) {
        return Keep(button->OnClick().Subscribe([this, name] { journal.push_back(name); }));
    }

    GameObject* panel = nullptr;
    Button* button = nullptr;
    std::vector<std::string> journal;
    // A deque, because adding at the end leaves references to its elements valid; tests hold on to
    // such references while adding more listeners, even from inside a press.
    std::deque<Subscription> subscriptions;
};

TEST_F(ButtonPress, CallsListenersInTheOrderAdded) {
    Note("a");
    Note("b");
    Note("c");
    EXPECT_TRUE(button->Press());
    EXPECT_TRUE(button->Press());
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "a", "b", "c"}), journal);
}

TEST_F(ButtonPress, RemovedListenersAreNotCalled) {
    Note("a");
    auto& b = Note("b");
    Note("c");
    // Ending a subscription twice must be harmless. The unnamed block after it drops its handle at
    // the closing brace, which removes that listener too and leaves two.
    b.Reset();
    b.Reset();
    { auto dropped = button->OnClick().Subscribe([&] { journal.push_back("dropped"); }); }
    EXPECT_EQ(2u, button->OnClick().ListenerCount());
    button->Press();
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), journal);

    button->OnClick().RemoveAllListeners();
    EXPECT_TRUE(button->Press()) << "a press with no listeners still counts as a press";
    EXPECT_EQ(2u, journal.size());
}

TEST_F(ButtonPress, ListenersMayChangeTheListWhileItRuns) {
    Subscription* third = nullptr;
    // The empty slot is stored first so that the listener can reach its own handle by reference
    // when it runs.
    auto& first = Keep({});
    first = button->OnClick().Subscribe([&] {
        journal.push_back("first");
        first.Reset();   // itself
        third->Reset();  // one still to come in this press
        Keep(button->OnClick().Subscribe([&] { journal.push_back("late"); }));
    });
    Note("second");
    // Filled in before the press, since the first listener dereferences it.
    third = &Note("third");

    button->Press();
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), journal)
        << "a removed listener is skipped at once; an added one waits for the next press";
    journal.clear();
    // The first and third listeners are gone for good, and the one added during the last press now
    // takes part.
    button->Press();
    EXPECT_EQ((std::vector<std::string>{"second", "late"}), journal);
}

TEST_F(ButtonPress, AListenerMayRemoveEveryListener) {
    Keep(button->OnClick().Subscribe([&] {
        journal.push_back("clear");
        // Clears the list while it is being walked; the listener after this one must not run in
        // the same press.
        button->OnClick().RemoveAllListeners();
    }));
    Note("after");
    button->Press();
    EXPECT_EQ(std::vector<std::string>{"clear"}, journal);
    EXPECT_EQ(0u, button->OnClick().ListenerCount());
}

TEST_F(ButtonPress, AListenerMayFreeTheButton) {
    Keep(button->OnClick().Subscribe([&] {
        journal.push_back("free");
        // Frees the button, and the event with it, while Press is still running. The press must
        // then stop without calling further listeners, and the reference to the button must read
        // null.
        Object::DestroyImmediate(&button->GetGameObject());
    }));
    Note("never");
    ObjectRef<Button> handle(button);
    button->Press();
    EXPECT_EQ(std::vector<std::string>{"free"}, journal);
    EXPECT_EQ(nullptr, handle.Get());
}

TEST_F(ButtonPress, IsRefusedWhenTheButtonCannotBeUsed) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing and get the panel and
        // button of the current case passed in.
        void (*block)(GameObject& panel, Button& button);
    } cases[] = {
        {"not interactable", [](GameObject&, Button& b) { b.SetInteractable(false); }},
        {"component disabled", [](GameObject&, Button& b) { b.SetEnabled(false); }},
        {"object inactive", [](GameObject&, Button& b) { b.GetGameObject().SetActive(false); }},
        {"parent inactive", [](GameObject& p, Button&) { p.SetActive(false); }},
        {"group not interactable", [](GameObject& p, Button&) { p.AddComponent<CanvasGroup>().SetInteractable(false); }},
        {"destroy pending", [](GameObject&, Button& b) { Object::Destroy(&b); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLoop::Reset();  // frees the previous case's tree
        Build();
        Note("click");
        c.block(*panel, *button);
        EXPECT_FALSE(button->Press());
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(ButtonPress, InteractableAgainAfterTheBlockIsLifted) {
    Note("click");
    auto& group = panel->AddComponent<CanvasGroup>();
    // Two independent blocks: lifting the button's own isn't enough while the group above it still
    // holds.
    group.SetInteractable(false);
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    button->SetInteractable(true);
    EXPECT_FALSE(button->Press()) << "the group still blocks it";
    group.SetEnabled(false);
    EXPECT_TRUE(button->Press()) << "a disabled group has no effect";
    EXPECT_EQ(std::vector<std::string>{"click"}, journal);
}

TEST_F(ButtonPress, AListenerErrorReachesTheCallerAndStopsThePress) {
    Note("before");
    Keep(button->OnClick().Subscribe([] { throw InvalidOperationException("broken listener"); }));
    Note("after");
    // The error isn't swallowed as it is in tween callbacks: it passes through Press, and
    // listeners after the broken one are not called.
    EXPECT_THROW(button->Press(), InvalidOperationException);
    EXPECT_EQ(std::vector<std::string>{"before"}, journal);
}

TEST_F(ButtonPress, AnEmptyListenerIsNotAdded) {
    // Subscribing an empty function gives back an inactive handle and adds nothing, so a press
    // can't try to call it.
    auto& empty = Keep(button->OnClick().Subscribe(nullptr));
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(0u, button->OnClick().ListenerCount());
    EXPECT_TRUE(button->Press());
}

// Uses the event without a button. Each listener gets the same arguments, and the two join them in
// opposite order so that their entries, "7x" and "x7", can be told apart.
TEST(EventArguments, ListenersReceiveTheRaiseArguments) {
    Event<int, const std::string&> changed;
    std::vector<std::string> seen;
    auto a = changed.Subscribe([&](int n, const std::string& s) { seen.push_back(std::to_string(n) + s); });
    auto b = changed.Subscribe([&](int n, const std::string& s) { seen.push_back(s + std::to_string(n)); });
    changed.Raise(7, "x");
    EXPECT_EQ((std::vector<std::string>{"7x", "x7"}), seen);
}

}  // namespace
