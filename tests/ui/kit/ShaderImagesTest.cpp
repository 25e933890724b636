// The images drawn through the kit's shaders: each draws with a private copy of its material
// carrying its own fields, the gradient sends up to eight stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/LinearMultipleGradientImage.h"
#include "ui/kit/ShaderImages.h"

namespace {

using Platform::Material;
using namespace Wendax::UI;

class ShaderImagesTest : public TestSupport::FrameLoopTest {
protected:
    // Adds the sized rectangle before the image, so the image finds its 200 by 100 rect from the
    // start.
    template <class T>
    T& Make() {
        auto& object = Platform::GameObject::Create("Image");
        object.AddComponent<Platform::RectTransform>().SetSizeDelta({200, 100});
        return object.AddComponent<T>();
    }
    static int Id(const char* name) { return Material::PropertyToID(name); }
};

TEST_F(ShaderImagesTest, TheGradientSendsItsStopsAndLeavesTheEntriesPastTheCount) {
    auto& gradient = Make<LinearMultipleGradientImage>();
    std::vector<GradientStop> eight;
    for (int i = 0; i < 8; ++i) eight.push_back({{0, 0, 0, 1}, static_cast<float>(i) / 7});
    gradient.SetStops(eight);
    // The stops reach the material only when it is asked for. This call fills all eight slots, so
    // that the shorter list below has older values to leave behind.
    gradient.MaterialForRendering();
    gradient.SetStops({{{1, 0, 0, 1}, 0}, {{0, 1, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 1}});
    const auto& material = *gradient.MaterialForRendering();
    ASSERT_TRUE(material.GetShader());
    EXPECT_EQ(material.GetShader()->Name(), "Wendax/UI/LinearMultipleGradient");
    // The count tells how many slots are current. Slots 3 to 7 still hold black at i/7, so they
    // must not be read without it.
    EXPECT_EQ(material.GetInt(Id("_GradientStopsCount")), 3);
    EXPECT_EQ(material.GetColor(LinearMultipleGradientImage::StopColorId(2)), Platform::Color(0, 0, 1, 1));
    for (int i = 3; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(material.GetColor(LinearMultipleGradientImage::StopColorId(i)), Platform::Color(0, 0, 0, 1)) << "kept from before";
        EXPECT_FLOAT_EQ(material.GetFloat(LinearMultipleGradientImage::StopLocationId(i)), static_cast<float>(i) / 7);
    }

    std::vector<std::string> warnings;
    auto subscription = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
        if (entry.Type == Platform::LogType::Warning) warnings.push_back(entry.Message);
    });
    // A ninth stop is one too many: the list is cut to eight and a single warning is logged, with
    // none added by the drawing.
    eight.push_back({Platform::Color::white, 1});
    gradient.SetStops(eight);
    EXPECT_EQ(gradient.Stops().size(), 8u);
    EXPECT_EQ(gradient.MaterialForRendering()->GetInt(Id("_GradientStopsCount")), 8);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ShaderImagesTest, EachImageDrawsWithItsOwnCopyAndSmallChangesAreNone) {
    auto& first = Make<GlobalCheckerboardImage>();
    auto& second = Make<GlobalCheckerboardImage>();
    // Only the first image is changed. The second staying white shows that the colour went into a
    // private copy and not into the base they share.
    first.SetColorA({1, 0, 0, 1});
    const auto a = first.MaterialForRendering(), b = second.MaterialForRendering();
    EXPECT_NE(a, b) << "two copies of one base";
    EXPECT_NE(a, GlobalCheckerboardImage::DefaultCheckerboardMaterial());
    EXPECT_EQ(a->GetColor(Id("_ColorA")), Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(b->GetColor(Id("_ColorA")), Platform::Color::white);
    // Comes after the material was asked for, so the flag is clear and could only be raised by
    // this call.
    first.SetColorA({1, 0, 0, 1.000001f});
    EXPECT_FALSE(first.IsMaterialDirty()) << "below the tolerance";
    second.GetGameObject().SetActive(false);
    // Switching off drops the copy, and the next request after switching on makes another. The
    // first image's copy must survive this.
    second.GetGameObject().SetActive(true);
    EXPECT_NE(second.MaterialForRendering(), b) << "disabling dropped its copy";
    EXPECT_EQ(first.MaterialForRendering(), a) << "and left the other's";
}

TEST_F(ShaderImagesTest, TheMaskedFillTakesOverTheColourAndThePatternKnowsItsAspect) {
    auto& masked = Make<MaskedFillImage>();
    // The colour goes into the material's property instead of the graphic's own colour, which is
    // why the two checks below read different values.
    masked.set_color({1, 0, 0, 1});
    EXPECT_EQ(masked.MaterialForRendering()->GetColor(Id("_Color")), Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(masked.GetColor(), Platform::Color::white) << "the vertices keep the base colour";
    // The next float above 1, so a plain comparison would see a change where the tolerance sees
    // none.
    masked.SetRatio(1.0000001f);
    EXPECT_FALSE(masked.IsMaterialDirty());

    std::vector<std::string> errors;
    // Listening starts before the image is made, so the error is caught whether the shader is
    // looked up on creation or on first drawing.
    auto subscription = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
        if (entry.Type == Platform::LogType::Error) errors.push_back(entry.Message);
    });
    auto& pattern = Make<RepetitivePatternImage>();
    EXPECT_EQ(pattern.MaterialForRendering()->GetShader(), nullptr) << "no shader: the graphic's default";
    EXPECT_EQ(errors, (std::vector<std::string>{"Shader 'Wendax/UI/RepetitivePattern' not found."}));
    pattern.GetComponent<Platform::RectTransform>()->SetSizeDelta({300, 100});
    // The width over the height, 300/100. It is written even though the material has no shader.
    EXPECT_FLOAT_EQ(pattern.MaterialForRendering()->GetFloat(Id("_RectTransformAspect")), 3);

    auto& overlay = Make<OverlayByChannelsImage>();
    // Unlike the masked fill, this setter is mirrored: the graphic's own colour and the material
    // property both take the value.
    overlay.SetOverlayRChannel({0, 1, 0, 1});
    EXPECT_EQ(overlay.GetColor(), Platform::Color(0, 1, 0, 1));
    EXPECT_EQ(overlay.MaterialForRendering()->GetColor(Id("_OverlayRChannel")), Platform::Color(0, 1, 0, 1));
}

}  // namespace
