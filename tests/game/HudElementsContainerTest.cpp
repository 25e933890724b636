/*
 * Hands a container built for the Meta layout a run of layouts and checks that its game object is
 * active only while the layout is Meta.
 */
#include "game/HudElementsContainer.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::HudLayoutType;

class HudElementsContainerTest : public TestSupport::FrameLoopTest {};

TEST_F(HudElementsContainerTest, TheGroupIsActiveExactlyInItsOwnLayout) {
    auto& object = Platform::GameObject::Create("MetaOnly");
    auto& container = object.AddComponent<Game::HudElementsContainer>(HudLayoutType::Meta);
    struct Case {
        HudLayoutType layout;
        bool active;
    };
    // Meta comes twice in a row to check that a repeat changes nothing, and Ingame returns last to
    // check that an active group can be switched off.
    for (const Case c : {Case{HudLayoutType::Ingame, false}, Case{HudLayoutType::Meta, true},
                         Case{HudLayoutType::Meta, true}, Case{HudLayoutType::Ingame, false}}) {
        container.UpdateState(c.layout);
        EXPECT_EQ(c.active, object.ActiveSelf()) << static_cast<int>(c.layout);
    }
}

}  // namespace
