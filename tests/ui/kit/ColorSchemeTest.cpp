// Colour schemes: collections painted by index, and the animator's blend that ends on the new
// scheme's colours exactly.
#include "ui/kit/ColorScheme.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Color;
using Wendax::ColorScheme;
using Wendax::ColorSchemeAnimator;
using Wendax::ColorSchemeComponent;

// Paints a card's images from colour schemes and checks each image's colour, both when a scheme is
// set directly and when the animator blends towards it. Colours are matched to collections by
// index, so a shorter scheme leaves the later collections as they were. The animator works through
// the component, which holds the collections and the current scheme. Blends are checked at their
// start, midway and after their end, where the target has to be met exactly.
std::shared_ptr<const ColorScheme> Scheme(std::vector<Color> colors) { return std::make_shared<ColorScheme>(std::move(colors)); }

class ColorSchemeTest : public TestSupport::FrameLoopTest {
protected:
    // Images 0 to 4 start black, so an unpainted one can be told from a painted one. Image 5 is
    // added after that loop and joins collection 0 as its second graphic.
    ColorSchemeTest() {
        for (int i = 0; i < 5; ++i) images.push_back(&object.CreateChild("Image").AddComponent<Platform::Image>());
        for (auto* image : images) image->SetColor(Color::black);
        // Collection 0 holds two graphics.
        images.push_back(&object.CreateChild("Second").AddComponent<Platform::Image>());
        for (int i = 0; i < 5; ++i) schemes._graphic.push_back({{images[static_cast<std::size_t>(i)]}});
        schemes._graphic[0]._graphic.emplace_back(images[5]);
    }
    // Must be declared before `schemes`, whose initializer adds a component to this object;
    // members are initialized in order of declaration.
    Platform::GameObject& object = Platform::GameObject::Create("Card");
    std::vector<Platform::Image*> images;
    ColorSchemeComponent& schemes = object.AddComponent<ColorSchemeComponent>();
};

TEST_F(ColorSchemeTest, AShortSchemePaintsItsCollectionsAndLeavesTheRest) {
    ColorScheme fresh;
    EXPECT_EQ(fresh.Length(), 1);
    EXPECT_EQ(fresh[0], Color::white);
    EXPECT_EQ(fresh[5], Color::white) << "outside: white";
    fresh.SetColor(3, Color::red);
    EXPECT_EQ(fresh.Length(), 1) << "ignored outside";

    // Three colours for five collections: 0 to 2 are painted, 3 and 4 keep their black.
    schemes.SetColorScheme(Scheme({Color::red, Color::green, Color::blue}));
    EXPECT_EQ(images[0]->GetColor(), Color::red);
    EXPECT_EQ(images[5]->GetColor(), Color::red) << "every graphic of the collection";
    EXPECT_EQ(images[1]->GetColor(), Color::green);
    EXPECT_EQ(images[2]->GetColor(), Color::blue);
    EXPECT_EQ(images[3]->GetColor(), Color::black);
    EXPECT_EQ(images[4]->GetColor(), Color::black);
    EXPECT_EQ(schemes.GetGraphicColor(1), Color::green);
    EXPECT_EQ(schemes.GetGraphicColor(9), Color::white);
    // The pointer images[1] dangles from here on, so the checks go through the component only.
    Platform::Object::DestroyImmediate(&images[1]->GetGameObject());
    EXPECT_EQ(schemes.GetGraphicColor(1), Color::white) << "a graphic that is gone";
    schemes.SetGraphicsColor(1, Color::gray);  // skips the missing one
}

TEST_F(ColorSchemeTest, AnimateBlendsAlongTheCurveAndEndsOnTheTargetExactly) {
    auto& animator = object.AddComponent<ColorSchemeAnimator>();
    animator._colorSchemeComponent = &schemes;
    schemes.SetColorScheme(Scheme({Color::black, Color::black}));
    const Color target0{0.3f, 0.7f, 0.1f, 0.9f}, target1{0.123f, 0.456f, 0.789f, 1};
    animator.Animate(Scheme({target0, target1}), 0.3f);
    EXPECT_EQ(images[0]->GetColor(), Color::black) << "k = 0 at once";
    // Each step blends at the time reached by the frames before it.
    Advance(100);
    // This second frame blends at 0.1 s of 0.3 s, a third of the way, so green must lie strictly
    // between 0 and 0.7.
    Advance(100);
    EXPECT_GT(images[0]->GetColor().g, 0.0f);
    EXPECT_LT(images[0]->GetColor().g, target0.g);
    // Frame times that do not add up to the duration exactly.
    for (int i = 0; i < 8; ++i) Advance(33.3);
    // The blend times run 0.2, 0.2333, 0.2666, 0.2999 and 0.3332 s and never hit 0.3 s. Exact
    // equality therefore requires the end to set the target itself and not a blend close to it.
    EXPECT_EQ(images[0]->GetColor(), target0);
    EXPECT_EQ(images[5]->GetColor(), target0);
    EXPECT_EQ(images[1]->GetColor(), target1);
    EXPECT_EQ(images[2]->GetColor(), Color::black) << "beyond the scheme";
    EXPECT_EQ(animator.RoutineCount(), 0u);
}

TEST_F(ColorSchemeTest, AnimateSwitchesAtOnceWithoutTimeAndRefusesAnotherLength) {
    auto& animator = object.AddComponent<ColorSchemeAnimator>();
    animator._colorSchemeComponent = &schemes;
    schemes.SetColorScheme(Scheme({Color::black, Color::black}));
    // Two colours cannot be blended into three, so a timed change is refused and both the colours
    // and the scheme stay. With a duration of 0 no blending is needed and the same scheme is
    // accepted.
    animator.Animate(Scheme({Color::red, Color::green, Color::blue}), 1.0f);
    EXPECT_EQ(images[0]->GetColor(), Color::black);
    EXPECT_EQ(schemes.GetColorScheme()->Length(), 2) << "another length changes nothing";
    animator.Animate(Scheme({Color::red, Color::green, Color::blue}), 0.0f);
    EXPECT_EQ(images[2]->GetColor(), Color::blue) << "no time: at once, whatever the length";
}

}  // namespace
