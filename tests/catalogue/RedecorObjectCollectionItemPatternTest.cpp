// The tier background: the tier's colour on the flat layer, the tier's hue with the template's
// alphas on the gradient, nothing for the lowest tier or a tier without settings.
#include <gtest/gtest.h>

#include "catalogue/ObjectsViewLibrary.h"
#include "catalogue/RedecorObjectCollectionItemPattern.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/LinearSimpleGradientImage.h"

namespace {

using Game::RedecorObjectTier;
using Platform::Color;

// Channels are compared one by one within 1e-5 because they are floats. A mismatch is reported at
// these lines, not at the caller's, so a loop over cases needs a SCOPED_TRACE to show which case
// failed.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// One pattern over two real image layers, built anew for each test. The library text lists the
// tier values 0, 2 and 4; the gaps at 1 and 3 are what the cases for unlisted tiers depend on.
class RedecorObjectCollectionItemPatternTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::Resources::RegisterText("ObjectsViewLibrary", R"({"_tierViewSettings": [
            {"tier": 0, "color": {"r": 0, "g": 1, "b": 0, "a": 1}, "name": "common"},
            {"tier": 2, "color": {"r": 1, "g": 0, "b": 0, "a": 0.8}, "name": "rare"},
            {"tier": 4, "color": {"r": 0, "g": 0, "b": 1, "a": 0.5}, "name": "epic"}]})");
        auto& root = Platform::GameObject::Create("Cell");
        pattern = &root.AddComponent<Game::RedecorObjectCollectionItemPattern>();
        auto& backObject = root.CreateChild("Back");
        backObject.AddComponent<Platform::RectTransform>();
        back = &backObject.AddComponent<Platform::Image>();
        auto& gradientObject = root.CreateChild("Gradient");
        gradientObject.AddComponent<Platform::RectTransform>();
        gradient = &gradientObject.AddComponent<Wendax::UI::LinearSimpleGradientImage>();
        // The template: an opaque start and a transparent end.
        gradient->SetColor({1, 1, 1, 1});
        // White at both ends with alphas 1 and 0: a hue read back later must have come from the
        // tier, while the alphas must still be these two.
        gradient->SetSecondColor({1, 1, 1, 0});
        pattern->_back = back;
        pattern->_backGradient = gradient;
    }

    Game::RedecorObjectCollectionItemPattern* pattern = nullptr;
    Platform::Image* back = nullptr;
    Wendax::UI::LinearSimpleGradientImage* gradient = nullptr;
};

// Tier3 has the value 2, so the flat layer takes that entry whole, alpha 0.8 included, while the
// gradient takes its red alone.
TEST_F(RedecorObjectCollectionItemPatternTest, TheTierTintsBothLayersAndTheGradientKeepsItsAlphas) {
    pattern->Initialize(RedecorObjectTier::Tier3);
    EXPECT_TRUE(back->GetGameObject().ActiveSelf());
    EXPECT_TRUE(gradient->GetGameObject().ActiveSelf());
    ExpectColor(back->GetColor(), {1, 0, 0, 0.8f});
    ExpectColor(gradient->GetColor(), {1, 0, 0, 1});
    ExpectColor(gradient->SecondColor(), {1, 0, 0, 0});

    // A second Initialize must replace the red. Multiplying blue into it would give black, so this
    // also shows that tints do not pile up.
    pattern->Initialize(RedecorObjectTier::Tier4);  // value 4, not 3
    ExpectColor(back->GetColor(), {0, 0, 1, 0.5f});
    ExpectColor(gradient->GetColor(), {0, 0, 1, 1});
}

TEST_F(RedecorObjectCollectionItemPatternTest, TheLowestTierAndUnlistedTiersShowNoBackground) {
    struct Case {
        const char* name;
        RedecorObjectTier tier;
    };
    for (const auto& c : {Case{"Tier1, though it has settings", RedecorObjectTier::Tier1},
                          Case{"Tier2, without settings", RedecorObjectTier::Tier2},
                          Case{"a value no tier has", static_cast<RedecorObjectTier>(3)}}) {
        SCOPED_TRACE(c.name);
        // A listed tier first switches both layers on and colours them red, so the case has
        // something to switch off and an earlier colour to leave alone.
        pattern->Initialize(RedecorObjectTier::Tier3);
        pattern->Initialize(c.tier);
        EXPECT_FALSE(back->GetGameObject().ActiveSelf());
        EXPECT_FALSE(gradient->GetGameObject().ActiveSelf());
        ExpectColor(back->GetColor(), {1, 0, 0, 0.8f});  // the earlier colours stay set
    }
}

// The new text takes the place of the one from SetUp before the first Initialize. It is an empty
// array without a tier list, so even Tier3 leaves the flat layer off.
TEST_F(RedecorObjectCollectionItemPatternTest, WithoutTheTierSettingsNothingShows) {
    Platform::Resources::RegisterText("ObjectsViewLibrary", "[]");
    pattern->Initialize(RedecorObjectTier::Tier3);
    EXPECT_FALSE(back->GetGameObject().ActiveSelf());
}

}  // namespace
