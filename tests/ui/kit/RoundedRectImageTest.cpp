// The rounded-rectangle image draws with a private copy of its shader's material carrying its own
// properties, remade when the base material changes and dropped when it is disabled.
#include <gtest/gtest.h>

#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/RoundedRectImage.h"

namespace {

using Platform::Material;
using Platform::Vector4;
using Wendax::UI::RoundedRectSourceImage;

class RoundedRectImageTest : public TestSupport::FrameLoopTest {
protected:
    static Vector4 VectorOf(const Material& m, const char* name) { return m.GetVector(Material::PropertyToID(name)); }
    static float FloatOf(const Material& m, const char* name) { return m.GetFloat(Material::PropertyToID(name)); }
};

TEST_F(RoundedRectImageTest, DrawsWithAPrivateCopyOfTheShadersMaterial) {
    auto& object = Platform::GameObject::Create("Avatar");
    // The size goes in before the image exists, and it comes back as the first two numbers of
    // _WidthHeightRadius.
    object.AddComponent<Platform::RectTransform>().SetSizeDelta({200, 100});
    auto& image = object.AddComponent<RoundedRectSourceImage>();
    image.SetSprite(std::make_shared<const Platform::Sprite>("avatar", Platform::Rect(64, 0, 64, 32), Platform::Vector2{0.5f, 0.5f},
                                                             100.0f, Platform::Vector2{256, 128}));
    image.SetColor({1, 0, 0, 1});
    image.SetShape(0.25f, 0.02f, 0.1f, {3, 4});
    EXPECT_TRUE(image.IsMaterialDirty());

    // Asking for the material is what writes the pending fields into the copy, so the dirty flag
    // set by the setters above is clear afterwards.
    auto drawn = image.MaterialForRendering();
    ASSERT_TRUE(drawn);
    EXPECT_NE(drawn, RoundedRectSourceImage::DefaultMaterial()) << "a copy of its own";
    ASSERT_TRUE(drawn->GetShader());
    EXPECT_EQ(drawn->GetShader()->Name(), "Wendax/UI/RoundedRectSourceImage");
    EXPECT_EQ(VectorOf(*drawn, "_Color"), Vector4(1, 0, 0, 1));
    EXPECT_EQ(VectorOf(*drawn, "_WidthHeightRadius"), Vector4(200, 100, 0.5f, 0));
    // The UVs are the corners of the sprite's rect in its 256 by 128 texture: left 64/256 = 0.25,
    // bottom 0, right (64+64)/256 = 0.5, top 32/128 = 0.25. They are two corners, not a corner and
    // a size.
    EXPECT_EQ(VectorOf(*drawn, "_OuterUV"), Vector4(0.25f, 0, 0.5f, 0.25f));
    EXPECT_EQ(VectorOf(*drawn, "_BorderClip"), Vector4(3, 4, 0, 0));
    EXPECT_FLOAT_EQ(FloatOf(*drawn, "_EdgeWidth"), 0.02f);
    EXPECT_FLOAT_EQ(FloatOf(*drawn, "_Threshold"), 0.1f);
    EXPECT_FALSE(image.IsMaterialDirty());
    EXPECT_EQ(image.MaterialForRendering(), drawn) << "the same base keeps the same copy";

    // Alpha moves by about a millionth, which the setter treats as the same colour, so nothing
    // needs sending again.
    image.SetColor({1, 0, 0, 1.000001f});
    EXPECT_FALSE(image.IsMaterialDirty()) << "too small a change";

    // A new base makes the old copy useless. The next request clones the new base, keeps its name,
    // and must write the image's own properties again, as the red below shows.
    image.SetMaterial(std::make_shared<Material>("Masked"));
    auto remade = image.MaterialForRendering();
    EXPECT_NE(remade, drawn);
    EXPECT_EQ(remade->Name(), "Masked");
    EXPECT_EQ(VectorOf(*remade, "_Color"), Vector4(1, 0, 0, 1));

    image.SetSprite(nullptr);
    // The material is asked for again because the cleared sprite reaches the shader only on that
    // call.
    EXPECT_EQ(VectorOf(*image.MaterialForRendering(), "_OuterUV"), Vector4()) << "no sprite: zeros";

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_NE(image.MaterialForRendering(), remade) << "disabling drops the private copy";
}

}  // namespace
