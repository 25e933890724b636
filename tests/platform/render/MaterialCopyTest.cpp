// A material made from another: the properties the new shader reads come over, the rest stay
// behind; local keywords go with copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace {

using Platform::Material;

TEST(MaterialCopy, OnlyPropertiesTheShaderReadsAreCopied) {
    // The source's shader declares no property names, which does not hinder the copy: the list of
    // the receiving shader decides.
    const auto from = std::make_shared<const Platform::Shader>("Source", Platform::Shader::Program{});
    // The last argument names the properties this shader reads and acts as the filter of the copy.
    // "_Cutoff" is missing from it, so that value must stay behind.
    const auto to = std::make_shared<const Platform::Shader>("View", Platform::Shader::Program{},
                                                             std::vector<std::string>{"_Color", "_Glossiness", "_MainTex", "_Mode"});
    Material source(from);
    const auto texture = std::make_shared<const Platform::Texture2D>(2, 2);
    source.SetColor(Material::PropertyToID("_Color"), {1, 0, 0, 1});
    source.SetFloat(Material::PropertyToID("_Glossiness"), 0.7f);
    source.SetFloat(Material::PropertyToID("_Cutoff"), 0.5f);
    source.SetInt(Material::PropertyToID("_Mode"), 3);
    source.SetMainTexture(texture);

    Material made(to);
    // A value that is already there, to show that a matching property is overwritten: 0.1 becomes
    // 0.7.
    made.SetFloat(Material::PropertyToID("_Glossiness"), 0.1f);
    made.CopyMatchingPropertiesFromMaterial(source);
    EXPECT_EQ(made.GetColor(Material::PropertyToID("_Color")), Platform::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(made.GetFloat(Material::PropertyToID("_Glossiness")), 0.7f);
    EXPECT_EQ(made.GetInt(Material::PropertyToID("_Mode")), 3);
    // The main texture passes the filter through the listed name "_MainTex", and the same texture
    // object is shared, not duplicated.
    EXPECT_EQ(made.MainTexture(), texture);
    EXPECT_FALSE(made.HasProperty(Material::PropertyToID("_Cutoff"))) << "the view shader does not read it";
    EXPECT_EQ(made.GetShader(), to) << "the shader stays";

    // A material made from a name alone has no shader and so no list of names to match, which
    // makes the copy do nothing.
    Material byName("plain");
    byName.CopyMatchingPropertiesFromMaterial(source);
    EXPECT_FALSE(byName.HasColor(Material::PropertyToID("_Color"))) << "no shader, nothing matches";
}

TEST(MaterialCopy, KeywordsAreSwitchedPerMaterialAndGoWithACopy) {
    Material material("m");
    material.EnableKeyword("SF_FILL_ALPHA_BY_COLOR");
    material.EnableKeyword("A_FIRST");
    // Enabling a keyword twice leaves one entry. The list comes back in alphabetical order, so
    // A_FIRST leads although it was enabled second.
    material.EnableKeyword("A_FIRST");
    EXPECT_EQ(material.ShaderKeywords(), (std::vector<std::string>{"A_FIRST", "SF_FILL_ALPHA_BY_COLOR"}));
    // Copied before the keyword is switched off, so that the two keyword sets can be seen to part.
    Material copy(material);
    material.DisableKeyword("A_FIRST");
    EXPECT_FALSE(material.IsKeywordEnabled("A_FIRST"));
    EXPECT_TRUE(copy.IsKeywordEnabled("A_FIRST")) << "a copy changes alone";
    EXPECT_TRUE(copy.IsKeywordEnabled("SF_FILL_ALPHA_BY_COLOR"));
}

}  // namespace
