/*
 * Tests a pool of emoji sprites that is filled with ten copies of a template and grows when more
 * are taken at once. Taking an emoji activates it and gives it a sprite from the sad or the good
 * list, and freeing it hides it for the next taker of either kind. Whatever was still animating a
 * freed emoji must be stopped by the time it is handed out again.
 */
#include "game/level/EmojiManager.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::EmojiManager;
using Platform::GameObject;
using Platform::SpriteRenderer;

class EmojiManagerTest : public TestSupport::FrameLoopTest {
protected:
    // Either list may be empty. The template carries a sprite of its own, so an emoji that was
    // given no variant can be recognised.
    EmojiManager& Make(EmojiManager::Sprites sad, EmojiManager::Sprites good) {
        auto& templateObject = GameObject::Create("emoji");
        auto& emojiTemplate = templateObject.AddComponent<SpriteRenderer>();
        emojiTemplate.SetSprite(templateSprite);
        auto& managerObject = GameObject::Create("EmojiManager");
        return managerObject.AddComponent<EmojiManager>(&emojiTemplate, std::move(sad), std::move(good));
    }

    std::shared_ptr<const Platform::Sprite> templateSprite = std::make_shared<const Platform::Sprite>("template");
    std::shared_ptr<const Platform::Sprite> happy = std::make_shared<const Platform::Sprite>("happy");
    std::shared_ptr<const Platform::Sprite> sad = std::make_shared<const Platform::Sprite>("sad");
};

TEST_F(EmojiManagerTest, PoolGrowsPastTenAndReusesFreedEmojisFirst) {
    auto& manager = Make({sad}, {happy});
    EXPECT_EQ(manager.PoolSize(), 10u);
    std::set<SpriteRenderer*> taken;
    // The set drops duplicates, so twelve entries prove that no emoji was handed out twice.
    for (int i = 0; i < 12; ++i) taken.insert(manager.GetGoodEmoji());
    EXPECT_EQ(taken.size(), 12u);
    EXPECT_EQ(manager.PoolSize(), 12u);

    SpriteRenderer* freed = *taken.begin();
    manager.FreeEmoji(freed);
    EXPECT_FALSE(freed->GetGameObject().ActiveSelf());
    SpriteRenderer* again = manager.GetSadEmoji();
    // Taken as a good emoji and now asked for as a sad one: the pool is shared, and only the
    // sprite changes.
    EXPECT_EQ(again, freed);
    EXPECT_TRUE(again->GetGameObject().ActiveSelf());
    EXPECT_EQ(again->Sprite(), sad);
    EXPECT_EQ(manager.PoolSize(), 12u);

    manager.FreeAllEmojies();
    for (auto* emoji : taken) EXPECT_FALSE(emoji->GetGameObject().ActiveSelf());
}

TEST_F(EmojiManagerTest, EmptyVariantListKeepsTheTemplateSprite) {
    auto& manager = Make({}, {});
    SpriteRenderer* emoji = manager.GetSadEmoji();
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->Sprite(), templateSprite);
}

TEST_F(EmojiManagerTest, AReusedEmojiLosesItsOldTween) {
    auto& manager = Make({sad}, {happy});
    SpriteRenderer* emoji = manager.GetGoodEmoji();
    auto& transform = emoji->GetTransform();
    bool killed = false;
    // The tween would last ten seconds and no time passes in this test, so only the reuse can kill
    // it. Its target is the transform, not the renderer.
    Platform::Tweening::Tweens::DelayedCall(10.0f, [] {}).SetTarget(&transform).OnKill([&] { killed = true; });
    manager.FreeEmoji(emoji);
    EXPECT_EQ(manager.GetGoodEmoji(), emoji);
    EXPECT_TRUE(killed);
}

}  // namespace
