// The decoration box made from its template: a copy keeps the authored numbers and follows the
// box of its own object.
#include <gtest/gtest.h>

#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;

class DecorationBoxTest : public TestSupport::FrameLoopTest {};

TEST_F(DecorationBoxTest, ACopyKeepsItsNumbersAndFindsTheBoxOfItsOwnObject) {
    auto& original = GameObject::Create("DecorationBox");
    original.SetActive(false);
    auto& box = original.AddComponent<Game::Box>();
    auto& decoration = original.AddComponent<Game::DecorationBox>();
    decoration.BoxIndex = 2;
    decoration.DecorSlotsCount = 7;
    ASSERT_EQ(decoration.Box(), &box) << "the template has looked its box up";

    auto& copy = Platform::Object::Instantiate(original, nullptr);
    auto* copied = copy.GetComponent<Game::DecorationBox>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->BoxIndex, 2);
    EXPECT_EQ(copied->DecorSlotsCount, 7);
    ASSERT_NE(copy.GetComponent<Game::Box>(), nullptr);
    EXPECT_EQ(copied->Box(), copy.GetComponent<Game::Box>());

    // What the copy reports is its own box's: the original going changes nothing.
    Platform::Object::Destroy(&original);
    RunFrames(1);
    EXPECT_EQ(copied->Box(), copy.GetComponent<Game::Box>());
}

}  // namespace
