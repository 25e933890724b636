#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Platform::Material;

TEST(Material, ACopyTakesTheSettingsUnderAHashOfItsOwnAndChangesAlone) {
    const int fade = Material::PropertyToID("_Fade");
    EXPECT_EQ(fade, Material::PropertyToID("_Fade"));
    EXPECT_NE(fade, Material::PropertyToID("_Color"));

    Material shared("Shade");
    shared.SetFloat(fade, 0.25f);
    auto own = std::make_shared<Material>(shared);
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
