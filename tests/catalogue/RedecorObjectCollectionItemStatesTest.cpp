// The cell states on their own: the stacked plates (colours, steps, animated slides), the default
// stack's plate count by the uses held, the locked state's one canvas, the highlight's template
// colour, the random purchase state's show, and the spawned effects' lifetime.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/RedecorObjectCollectionItemRevealStates.h"
#include "catalogue/RedecorObjectCollectionItemStates.h"
#include "decor/DecorTestSupport.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/Vfx.h"

namespace {

using namespace Game;
using DecorTests::Child;
using Platform::Color;
using Platform::GameObject;

// A single plate under its root, with default and target colours that differ. Tests grow the stack
// from this one plate, which stays when the copies go.
class PlatesTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& root = GameObject::Create("Plates");
        root.AddComponent<Platform::RectTransform>();
        plates = &root.AddComponent<RedecorObjectCollectionItemBackground>();
        plates->_root = root.GetComponent<Platform::RectTransform>();
        plates->_background = &Child<Platform::Image>(root, "Plate");
        plates->_defaultColor = {0.5f, 0.5f, 0.5f, 1};
        plates->_targetColor = {1, 0, 0, 1};
        plates->_defaultColorOffset = {0.1f, 0.1f, 0.1f, 0.1f};
        plates->_targetColorOffset = {0.6f, 0, 0, 0};
    }
    // Vertical place of a plate, where 0 is the first one. The index must be below PlatesCount,
    // since the result is used without a check.
    float Y(int plate) { return plates->Plate(plate)->AnchoredPosition().y; }

    RedecorObjectCollectionItemBackground* plates = nullptr;
};

TEST_F(PlatesTest, ColoursFadeByTheOffsetAndPlatesStepOutBehindTheFirst) {
    // The expected values fit white less the step times the offset, not the plate's own colour: 1
    // - 2 * 0.1 = 0.8, where a start from the default 0.5 would give 0.3.
    const Color second = plates->GetColor(2, false);
    EXPECT_NEAR(second.r, 0.8f, 1e-6f);
    EXPECT_NEAR(second.a, 0.8f, 1e-6f);
    // Red would be 1 - 3 * 0.6 = -0.8 and is held at 0. Green and blue have no offset and stay at
    // 1, although the target colour has 0 there.
    EXPECT_EQ(plates->GetColor(3, true), Color(0, 1, 1, 1)) << "clamped at 0";
    // The step of 12 spaces the plates and the flag picks the target colour, which the first plate
    // takes unfaded.
    plates->Initialize(12.0f, true);
    EXPECT_EQ(plates->_background->GetColor(), plates->_targetColor);
    plates->ShowImmediate(3);
    ASSERT_EQ(plates->PlatesCount(), 3);
    EXPECT_EQ(Y(0), 0.0f);
    EXPECT_EQ(Y(1), -12.0f);
    EXPECT_EQ(Y(2), -24.0f);
    // With three plates the first must be the last sibling, index 2, because later siblings are
    // drawn over earlier ones.
    EXPECT_EQ(plates->Plate(0)->GetGameObject().GetSiblingIndex(), 2u) << "copies are drawn behind the first";
    plates->ShowImmediate(1);
    EXPECT_EQ(plates->PlatesCount(), 1);
    // A count of 0 does not remove the first plate, so the stack never drops below one here.
    plates->ShowImmediate(0);
    EXPECT_EQ(plates->PlatesCount(), 1) << "nothing for 0";
}

TEST_F(PlatesTest, SlidesNeedTwoPlatesAndMoveEachFromTheOneBelow) {
    plates->Initialize(10.0f, false);
    Platform::Tweening::Tween tween;
    // With one plate there is nothing to slide, so all three calls return false and a caller has
    // no tween to wait for.
    EXPECT_FALSE(plates->TryShow(0.2f, tween));
    EXPECT_FALSE(plates->TryHide(0.2f, tween));
    EXPECT_FALSE(plates->TryShowLast(0.2f, tween));
    plates->ShowImmediate(2);
    ASSERT_TRUE(plates->TryShow(0.2f, tween));
    // Only 10 ms of the slide have passed, so the second plate must still be near 0. Starting from
    // its final place at -10 would fail the tolerance of 2.
    Advance(10);
    EXPECT_NEAR(Y(1), 0.0f, 2.0f) << "from the first plate's place";
    // At 110 ms in all, the move is past the 100 ms that make up half of the 0.2 s duration, so
    // the plate must have arrived.
    Advance(100);
    EXPECT_NEAR(Y(1), -10.0f, 1e-4f) << "one step out after half the duration";
    ASSERT_TRUE(plates->TryHide(0.2f, tween));
    Advance(120);
    EXPECT_NEAR(Y(1), 0.0f, 1e-4f);
    // After the hide the second plate still exists, only moved back to 0; Release is what brings
    // the count down to one.
    plates->Release();
    EXPECT_EQ(plates->PlatesCount(), 1);
}

// The states run against a real controller over a library with one object, "sofa", so that stash
// counts come from purchases and not from a stub.
class StatesTest : public DecorTests::DecorTest {
protected:
    void SetUp() override {
        DecorTest::SetUp();
        UseSettings(R"({"_redecorSettings": {}})");
        DecorTests::UseFurniture(R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [)" +
                                 DecorTests::FurnitureObject("sofa", 19) + "]}]}");
        controller.Initialize(Settings().RedecorSettings(), Save().RedecorSaveData);
    }
    // The controller works on the settings and save data that the base fixture provided, so it is
    // shut down before the base is torn down.
    void TearDown() override {
        controller.Deinit();
        DecorTest::TearDown();
    }
    // Each call of the interaction lock is appended to `locks`, which lets a test check the order
    // of locking and unlocking. The callbacks capture the fixture, so a state must not use them
    // after the test.
    RedecorObjectCollectionItemStateConfig Config() {
        RedecorObjectCollectionItemStateConfig config;
        config.objectId = "sofa";
        config.redecorController = &controller;
        config.isObjectPurchased = [this](const std::string& id) { return controller.IsObjectPurchased(id); };
        config.itemInteractionLock = [this](bool locked) { locks.push_back(locked); };
        return config;
    }

    // Steps 10 ms frames. The 1e-9 slack keeps rounding in the running sum from adding a frame:
    // 0.2 s is 20 frames, not 21.
    void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Advance(10);
    }

    RedecorController controller;
    std::vector<bool> locks;
};

TEST_F(StatesTest, TheStackShowsAPlatePerUseUpToThreeAndLiftsThePicture) {
    auto& root = GameObject::Create("Cell");
    auto& stack = Child<RedecorObjectCollectionItemDefaultStackState>(root, "DefaultStack");
    stack._root = &Child<Platform::RectTransform>(stack.GetGameObject(), "Picture");
    auto& plates = Child<RedecorObjectCollectionItemBackground>(stack.GetGameObject(), "Plates");
    plates._root = plates.GetComponent<Platform::RectTransform>();
    plates._background = &Child<Platform::Image>(plates.GetGameObject(), "Plate");
    stack._background = &plates;
    stack._offset = 12.0f;
    // Plates follow the uses but stay between 1 and 3: no uses still show one plate, and 7 uses
    // show three.
    struct Case {
        int uses, plates;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {7, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uses);
        // Uses carry over between cases, so just the difference is bought: 0, 1, 1 and then 5 to
        // go from 2 to 7. This comes before Initialize and the show, which must see the new count.
        controller.PurchaseObject("sofa", c.uses - controller.ObjectsCountInStash("sofa"));
        stack.Initialize(Config());
        stack.ShowImmediate();
        EXPECT_EQ(plates.PlatesCount(), c.plates);
        // The picture rises by one offset for each plate beyond the first: three plates lift it by
        // 12 * 2 = 24. Hiding must bring it back to exactly 0, or the next case would start from a
        // lifted picture.
        EXPECT_EQ(stack._root->AnchoredPosition().y, 12.0f * static_cast<float>(c.plates - 1));
        stack.HideImmediate();
        EXPECT_EQ(stack._root->AnchoredPosition().y, 0.0f);
    }
    stack.Release();
    EXPECT_EQ(plates.PlatesCount(), 1);
}

TEST_F(StatesTest, TheLockedStateAddsOneCanvasUntilReleased) {
    auto& root = GameObject::Create("Cell");
    auto& locked = Child<RedecorObjectCollectionItemLockedState>(root, "Locked");
    locked._lockIcon = &Child<Platform::Image>(locked.GetGameObject(), "Lock");
    locked._noImageIcon = &Child<Platform::Image>(locked.GetGameObject(), "NoImage");
    auto& highlight = Child<Platform::Image>(root, "SelectedBackground");
    // The highlight starts switched off, so the test can tell whether adding the canvas leaves it
    // on.
    highlight.GetGameObject().SetActive(false);
    locked._selectedBackground = &highlight;
    locked.ShowImmediate();
    // Showing twice without a hide in between must reuse the canvas and not add a second one.
    locked.ShowImmediate();
    EXPECT_EQ(highlight.GetGameObject().GetComponents<Platform::Canvas>().size(), 1u);
    EXPECT_TRUE(highlight.GetComponent<Platform::Canvas>()->OverrideSorting());
    EXPECT_FALSE(highlight.GetGameObject().ActiveSelf()) << "switched on for the moment only";
    EXPECT_NEAR(locked._noImageIcon->GetColor().a, 0.2f, 1e-6f);
    locked.HideImmediate();
    EXPECT_FALSE(locked._lockIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(locked._noImageIcon->GetColor().a, 1.0f);
    locked.Release();
    // The canvas is looked for a frame after Release, which leaves time for its removal. Hiding
    // alone is not what takes it away.
    RunFrames(1);
    EXPECT_EQ(highlight.GetComponent<Platform::Canvas>(), nullptr);
    locked.ShowImmediate();
    EXPECT_NE(highlight.GetComponent<Platform::Canvas>(), nullptr) << "the next show adds a new one";
}

TEST_F(StatesTest, TheHighlightKeepsTheTemplatesColourThroughHidesAndShows) {
    auto& root = GameObject::Create("Cell");
    auto& select = Child<RedecorObjectCollectionItemCommonSelectState>(root, "CommonSelect");
    auto& background = Child<Platform::Image>(select.GetGameObject(), "Highlight");
    const Color templateColour{0.2f, 0.4f, 0.9f, 0.7f};
    background.SetColor(templateColour);
    select._background = &background;
    // The first call is a hide, before any show. The colour has to be stored before the alpha goes
    // to 0; stored afterwards, the highlight would come back transparent for good.
    select.HideImmediate();
    EXPECT_EQ(background.GetColor().a, 0.0f);
    ASSERT_TRUE(select.CapturedColor());
    EXPECT_EQ(*select.CapturedColor(), templateColour) << "captured before the alpha went";
    select.ShowImmediate();
    EXPECT_EQ(background.GetColor(), templateColour);
    Platform::Tweening::Tween tween;
    // The animated way out and back must end on the same colour too. Each Play of 0.2 s has to
    // outlast the fade it follows.
    select.TryHide(tween);
    Play(0.2);
    select.TryShow(tween);
    Play(0.2);
    EXPECT_EQ(background.GetColor(), templateColour);
}

TEST_F(StatesTest, TheRandomPurchaseShowKeepsItsObjectOnWhileTheGiftGrows) {
    auto& root = GameObject::Create("Cell");
    auto& purchase = Child<RedecorObjectCollectionItemRandomPurchaseState>(root, "Purchase");
    purchase._giftIcon = &Child<Platform::RectTransform>(purchase.GetGameObject(), "Gift");
    purchase._itemLabel = &Child<Platform::RectTransform>(purchase.GetGameObject(), "Label");
    // The preview hangs under the cell and not under the purchase object, so it can be visible
    // while the purchase state is switched off.
    purchase._preview = &Child<Platform::RectTransform>(root, "Preview");
    purchase.HideImmediate();
    EXPECT_FALSE(purchase.GetGameObject().ActiveSelf());
    EXPECT_TRUE(purchase._preview->GetGameObject().ActiveSelf());
    Platform::Tweening::Tween tween;
    ASSERT_TRUE(purchase.TryShow(tween));
    // At 50 ms the gift is still growing. If the state's object were switched on only at the end,
    // the animation would run unseen.
    Play(0.05);
    EXPECT_TRUE(purchase.GetGameObject().ActiveSelf()) << "the gift animates on a visible state";
    Play(0.2);
    EXPECT_NEAR(purchase._giftIcon->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(purchase._preview->GetGameObject().ActiveSelf());
    ASSERT_TRUE(purchase.TryHide(tween));
    Play(0.2);
    EXPECT_FALSE(purchase.GetGameObject().ActiveSelf());
    EXPECT_TRUE(purchase._preview->GetGameObject().ActiveSelf());
    // The scale ends at exactly 0, so the next show again grows the gift from nothing.
    EXPECT_EQ(purchase._giftIcon->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(StatesTest, TheNewLayoutRevealLocksTheCellAndItsEffectGoesOnceItHasPlayed) {
    auto& root = GameObject::Create("Cell");
    auto& effects = Child<Platform::RectTransform>(root, "Effects");
    auto& reveal = Child<RedecorObjectCollectionItemPurchaseVFXNewState>(root, "PurchaseVFX");
    auto& templates = GameObject::Create("Templates");
    // The effect's template sits under an inactive parent, so it does not show itself; the reveal
    // plays a copy placed under the effects root.
    templates.SetActive(false);
    auto& effectObject = templates.CreateChild("Sparkles");
    auto& particles = effectObject.AddComponent<Platform::ParticleSystem>();
    // Without looping, 0.2 s of emission plus a 0.2 s lifetime end by about 0.4 s, well inside the
    // second played below.
    particles.Loop = false;
    particles.Duration = 0.2f;
    particles.StartLifetime = 0.2f;
    reveal._vfxTemplate = &effectObject.AddComponent<Wendax::UI::Vfx>();
    reveal._vfxAnchor = &Child<Platform::RectTransform>(root, "Anchor");
    auto config = Config();
    config.vfxRoot = &effects;
    reveal.Initialize(config);
    reveal.HideImmediate();
    Platform::Tweening::Tween tween;
    ASSERT_TRUE(reveal.TryShow(tween));
    Play(0.05);
    ASSERT_NE(reveal.LastVfx(), nullptr);
    // A reference is kept instead of a plain pointer because the object is destroyed during the
    // test, and Get then gives null where a pointer would dangle.
    Platform::ObjectRef<GameObject> spawned(&reveal.LastVfx()->GetGameObject());
    EXPECT_EQ(spawned->GetTransform().Parent(), &effects.GetTransform());
    // One unlock from the preparation, then one lock from the show; by 50 ms the cell must be
    // locked exactly once.
    EXPECT_EQ(locks, (std::vector<bool>{false, true}));
    Play(1.0);
    EXPECT_EQ(spawned.Get(), nullptr) << "destroyed once its particles are gone";
    // There is no hide animation to wait for, hence false, yet the call must still unlock the
    // cell.
    EXPECT_FALSE(reveal.TryHide(tween));
    EXPECT_EQ(locks.back(), false);
}

TEST_F(StatesTest, TheRandomRevealOpensTheGiftOntoThePictureAndWaitsForTheUsesGained) {
    auto& root = GameObject::Create("Cell");
    auto& reveal = Child<RedecorObjectCollectionItemRandomPurchaseVFXState>(root, "PurchaseVFX");
    reveal._gift = &Child<Platform::RectTransform>(reveal.GetGameObject(), "Gift");
    reveal._giftLabel = &Child<Platform::RectTransform>(reveal.GetGameObject(), "GiftLabel");
    reveal._preview = &Child<Platform::RectTransform>(reveal.GetGameObject(), "Preview");
    reveal._preview->GetGameObject().SetActive(false);
    reveal.Initialize(Config());
    reveal.HideImmediate();
    // Bought after Initialize, so that the reveal sees the stash grow from 0 to 2.
    controller.PurchaseObject("sofa", 2);
    Platform::Tweening::Tween tween;
    ASSERT_TRUE(reveal.TryShow(tween));
    // Opening the gift takes 0.15 + 0.15 s. The second use adds 0.12 s to the 0.45 s of the first,
    // and 0.1 s closes the reveal, 0.97 s in all.
    EXPECT_NEAR(tween.Duration(), 0.15f + 0.15f + 0.12f + 0.45f + 0.1f, 1e-4f) << "two uses gained";
    EXPECT_EQ(reveal.ObjectsCountInStash(), 2);
    Play(0.2);
    EXPECT_TRUE(reveal.GetGameObject().ActiveSelf());
    EXPECT_FALSE(reveal._gift->GetGameObject().ActiveSelf());
    EXPECT_FALSE(reveal._giftLabel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(reveal._preview->GetGameObject().ActiveSelf());
    EXPECT_EQ(reveal.AnimatedItemsCount(), 0u) << "no copies fly in the random reveal";
    // This is 0.4 s into a reveal of 0.97 s: the picture has reached full size, but the cell must
    // still be locked.
    Play(0.2);
    EXPECT_NEAR(reveal._preview->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(locks.back(), true) << "the cell stays locked while it plays";
    EXPECT_FALSE(reveal.TryHide(tween));
    EXPECT_EQ(locks.back(), false);
}

}  // namespace
