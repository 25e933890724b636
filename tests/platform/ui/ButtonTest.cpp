#include <gtest/gtest.h>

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

class ButtonPress : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override { Build(); }
    /// A fresh panel with a button under it, listeners and journal empty.
    void Build() {
        panel = &GameObject::Create("Panel");
        button = &panel->CreateChild("Button").AddComponent<Button>();
        journal.clear();
    }
    /// A listener that writes `name` into the journal.
    UIEvent<>::ListenerId Note(const std::string& name) {
        return button->OnClick().AddListener([this, name] { journal.push_back(name); });
    }

    GameObject* panel = nullptr;
    Button* button = nullptr;
    std::vector<std::string> journal;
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
    const auto b = Note("b");
    Note("c");
    button->OnClick().RemoveListener(b);
    button->OnClick().RemoveListener(b);
    button->OnClick().RemoveListener(12345);
    EXPECT_EQ(2u, button->OnClick().ListenerCount());
    button->Press();
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), journal);

    button->OnClick().RemoveAllListeners();
    EXPECT_TRUE(button->Press()) << "a press with no listeners still counts as a press";
    EXPECT_EQ(2u, journal.size());
}

TEST_F(ButtonPress, ListenersMayChangeTheListWhileItRuns) {
    UIEvent<>::ListenerId first = 0, third = 0;
    first = button->OnClick().AddListener([&] {
        journal.push_back("first");
        button->OnClick().RemoveListener(first);  // itself
        button->OnClick().RemoveListener(third);  // one still to come in this press
        button->OnClick().AddListener([&] { journal.push_back("late"); });
    });
    Note("second");
    third = Note("third");

    button->Press();
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), journal)
        << "a removed listener is skipped at once; an added one waits for the next press";
    journal.clear();
    button->Press();
    EXPECT_EQ((std::vector<std::string>{"second", "late"}), journal);
}

TEST_F(ButtonPress, AListenerMayRemoveEveryListener) {
    button->OnClick().AddListener([&] {
        journal.push_back("clear");
        button->OnClick().RemoveAllListeners();
    });
    Note("after");
    button->Press();
    EXPECT_EQ(std::vector<std::string>{"clear"}, journal);
    EXPECT_EQ(0u, button->OnClick().ListenerCount());
}

TEST_F(ButtonPress, AListenerMayFreeTheButton) {
    button->OnClick().AddListener([&] {
        journal.push_back("free");
        Object::DestroyImmediate(&button->GetGameObject());
    });
    Note("never");
    ObjectRef<Button> handle(button);
    button->Press();
    EXPECT_EQ(std::vector<std::string>{"free"}, journal);
    EXPECT_EQ(nullptr, handle.Get());
}

TEST_F(ButtonPress, IsRefusedWhenTheButtonCannotBeUsed) {
    struct Case {
        const char* name;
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
    button->OnClick().AddListener([] { throw InvalidOperationException("broken listener"); });
    Note("after");
    EXPECT_THROW(button->Press(), InvalidOperationException);
    EXPECT_EQ(std::vector<std::string>{"before"}, journal);
}

TEST_F(ButtonPress, AnEmptyListenerIsRefused) {
    try {
        button->OnClick().AddListener(nullptr);
        FAIL() << "expected ArgumentNullException";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ("call", error.ParamName());
    }
    EXPECT_EQ(0u, button->OnClick().ListenerCount());
}

TEST(UIEventArguments, ListenersReceiveTheInvokeArguments) {
    UIEvent<int, const std::string&> changed;
    std::vector<std::string> seen;
    changed.AddListener([&](int n, const std::string& s) { seen.push_back(std::to_string(n) + s); });
    changed.AddListener([&](int n, const std::string& s) { seen.push_back(s + std::to_string(n)); });
    changed.Invoke(7, "x");
    EXPECT_EQ((std::vector<std::string>{"7x", "x7"}), seen);
}

}  // namespace
