#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Platform::Material;

TEST(Material, ACopyTakesTheSettingsUnderAHashOfItsOwnAndChangesAlone) {
    const int fade = Material::PropertyToID("_Fade");
    EXPECT_EQ(fade, Material::PropertyToID("_Fade"));
    EXPECT_NE(fade, Material::PropertyToID("_Color"));

    const int tint = Material::PropertyToID("_Tint");
    const int mode = Material::PropertyToID("_Mode");
    Material shared("Shade");
    shared.SetFloat(fade, 0.25f);
    shared.SetColor(tint, Platform::Color(1, 0, 0, 1));
    shared.SetInt(mode, 2);
    auto own = std::make_shared<Material>(shared);
    EXPECT_EQ(Platform::Color(1, 0, 0, 1), own->GetColor(tint));
    EXPECT_EQ(2, own->GetInt(mode));
    own->SetColor(tint, Platform::Color(0, 1, 0, 1));
    own->SetInt(mode, 1);
    EXPECT_EQ(Platform::Color(1, 0, 0, 1), shared.GetColor(tint));
    EXPECT_EQ(2, shared.GetInt(mode));
    EXPECT_FALSE(shared.HasColor(fade));
    EXPECT_FALSE(shared.HasInt(tint));
    EXPECT_EQ(Platform::Color(0, 0, 0, 0), shared.GetColor(fade)) << "never set";
    EXPECT_EQ(0, shared.GetInt(tint)) << "never set";
    EXPECT_EQ("Shade", own->Name());
    EXPECT_NE(shared.GetHashCode(), own->GetHashCode());
    EXPECT_EQ(0.25f, own->GetFloat(fade));
    own->SetFloat(fade, 1.0f);
    EXPECT_EQ(0.25f, shared.GetFloat(fade)) << "the source is untouched";
    EXPECT_FALSE(shared.HasProperty(Material::PropertyToID("_Color")));
    EXPECT_EQ(0.0f, shared.GetFloat(Material::PropertyToID("_Color"))) << "never set";
    EXPECT_EQ(Material::Default(), Material::Default());
}

}  // namespace
