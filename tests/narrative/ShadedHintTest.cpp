#include "narrative/ShadedHint.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

class ShadedHintTest : public TestSupport::FrameLoopTest {};

TEST_F(ShadedHintTest, AShownHintClosesOnceAndThenRunsItsCallback) {
    auto& object = Platform::GameObject::Create("ShadedHint");
    auto& text = object.CreateChild("Text").AddComponent<Platform::Text>();
    auto& hint = object.AddComponent<Game::ShadedHint>();
    hint.SetText(&text);
    auto& target = Platform::GameObject::Create("Button").AddComponent<Platform::RectTransform>();
    object.SetActive(false);

    int closed = 0;
    hint.Show(target, true, "Tap the sofa", [&] {
        ++closed;
        EXPECT_FALSE(hint.IsShown()) << "closed before the callback";
    });
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ("Tap the sofa", text.GetText());
    EXPECT_EQ(&target, hint.Target());
    EXPECT_TRUE(hint.TracksTarget());
    hint.Hide();
    hint.Hide();
    EXPECT_EQ(1, closed);
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
