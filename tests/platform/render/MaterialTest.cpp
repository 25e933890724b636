/*
 * Checks how materials store typed values under property ids, how temporary render textures are
 * lent out and taken back, and how a material is read from a JSON document. A material's values
 * are reached by the id that PropertyToID gives for a name, and a copy starts with the same values
 * but then changes on its own. The temporary textures live in a pool shared by the whole process,
 * so that test relies on no other code holding one while it counts. A document that lacks a field,
 * or has one of the wrong kind, falls back to a default and does not fail.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/GpuResources.h"

namespace {

using Platform::Material;

TEST(Material, ACopyTakesTheSettingsUnderAHashOfItsOwnAndChangesAlone) {
    // The same name gives the same id each time and different names give different ids, so an id
    // may be looked up once and kept.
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
    // Kinds are kept apart: an id set as a float does not count as a colour, nor a colour as an
    // int. Reading it as the wrong kind gives that kind's zero.
    EXPECT_FALSE(shared.HasColor(fade));
    EXPECT_FALSE(shared.HasInt(tint));
    EXPECT_EQ(Platform::Color(0, 0, 0, 0), shared.GetColor(fade)) << "never set";
    EXPECT_EQ(0, shared.GetInt(tint)) << "never set";
    EXPECT_EQ("Shade", own->Name());
    // The hash belongs to the object and not to its contents, so two materials with equal settings
    // can still be told apart.
    EXPECT_NE(shared.GetHashCode(), own->GetHashCode());
    EXPECT_EQ(0.25f, own->GetFloat(fade));
    own->SetFloat(fade, 1.0f);
    EXPECT_EQ(0.25f, shared.GetFloat(fade)) << "the source is untouched";
    EXPECT_FALSE(shared.HasProperty(Material::PropertyToID("_Color")));
    EXPECT_EQ(0.0f, shared.GetFloat(Material::PropertyToID("_Color"))) << "never set";
    // Both calls give the same shared material, so a change made to it would show wherever it is
    // used.
    EXPECT_EQ(Material::Default(), Material::Default());
}

}  // namespace

namespace {

TEST(RenderTextureTemporaries, ReleasedTexturesOfTheSameDescriptionAreHandedOutAgain) {
    using Platform::RenderTexture;
    // All four numbers form the description, and a texture is only handed out again for a request
    // that matches it.
    const auto first = RenderTexture::GetTemporary(64, 32, 16, 2);
    EXPECT_TRUE(first->IsCreated());
    first->Fill({255, 0, 0, 255});
    const auto other = RenderTexture::GetTemporary(64, 32);  // another description: a new one
    EXPECT_NE(other, first);
    // Counts the textures taken and not yet given back, here first and other.
    EXPECT_EQ(RenderTexture::OutstandingTemporaries(), 2u);
    RenderTexture::ReleaseTemporary(first);
    // If a second release counted, the total would fall to 0, and the same texture could be lent
    // to two borrowers at once.
    RenderTexture::ReleaseTemporary(first);  // twice: ignored
    // The description matches, but this texture did not come from GetTemporary, so it neither
    // lowers the count nor enters the pool.
    RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(64, 32, 16, 2));  // never taken
    RenderTexture::ReleaseTemporary(nullptr);
    EXPECT_EQ(RenderTexture::OutstandingTemporaries(), 1u);
    const auto again = RenderTexture::GetTemporary(64, 32, 16, 2);
    EXPECT_EQ(again, first);
    // A reused texture is not cleared, so a borrower has to clear or fully overwrite it before
    // relying on its contents.
    EXPECT_EQ(again->GetPixel(3, 7), Platform::Color32(255, 0, 0, 255));  // as it was left
    // The only free texture of this description is already held by again, so a new one has to be
    // made.
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 16, 2), first);  // it is out again
    // Sizes below one are raised to one, so even a request for 0 by -5 gives a usable texture.
    EXPECT_EQ(RenderTexture::GetTemporary(0, -5)->Width(), 1);
}

TEST(MaterialVectors, AreKeptCopiedAndZeroUntilSet) {
    const int id = Platform::Material::PropertyToID("_Parameter");
    auto shader = std::make_shared<Platform::Shader>("Hidden/Blur");
    Platform::Material material(shader);
    // A material made from a shader takes its name from that shader.
    EXPECT_EQ(material.Name(), "Hidden/Blur");
    // GetVector gives zero for a vector never set, so only HasVector can tell that from a vector
    // set to zero.
    EXPECT_FALSE(material.HasVector(id));
    EXPECT_EQ(material.GetVector(id), Platform::Vector4::zero);
    material.SetVector(id, {1, -1, 0, 0});
    const Platform::Material copy(material);
    EXPECT_EQ(copy.GetVector(id), Platform::Vector4(1, -1, 0, 0));
    // The copy points to the same shader; only the values are its own.
    EXPECT_EQ(copy.GetShader(), shader);
}

}  // namespace

namespace {

TEST(MaterialAsset, ReadsItsNameQueueAndColourAndKeepsTheOpaqueQueueAndNoColourWithoutThem) {
    const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    struct Case {
        const char* name;
        std::string text;
        // Equals the asset's key where the document cannot be parsed and so offers no name.
        std::string expectedName;
        int expectedQueue;
        // Empty where the material must end up with no colour at all, as with two channels or with
        // words. Three channels are enough: alpha is then 1.
        std::optional<Platform::Color> expectedColour;
    };
    const Case cases[] = {
        {"queue given", R"({"Name": "glass", "RenderQueue": 3000})", "glass", 3000, std::nullopt},
        {"no queue", R"({"Name": "wood"})", "wood", Platform::Material::GeometryQueue, std::nullopt},
        {"a queue of the wrong kind", R"({"Name": "odd", "RenderQueue": "high"})", "odd", Platform::Material::GeometryQueue, std::nullopt},
        {"unreadable", "{", "key", Platform::Material::GeometryQueue, std::nullopt},
        {"a colour", R"({"Name": "paint", "Color": [0.5, 0.25, 1, 0.75]})", "paint", Platform::Material::GeometryQueue,
         Platform::Color(0.5f, 0.25f, 1, 0.75f)},
        {"an opaque colour", R"({"Name": "paint", "Color": [0.5, 0.25, 1]})", "paint", Platform::Material::GeometryQueue,
         Platform::Color(0.5f, 0.25f, 1, 1)},
        {"a colour of two channels", R"({"Name": "paint", "Color": [0.5, 0.25]})", "paint", Platform::Material::GeometryQueue, std::nullopt},
        {"a colour of words", R"({"Name": "paint", "Color": ["red", 0, 0]})", "paint", Platform::Material::GeometryQueue, std::nullopt},
    };
    // The document's "Color" is stored under this property, the name a shader would read it by.
    const int colourId = Platform::Material::PropertyToID("_Color");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Platform::MaterialAsset asset("key", bytes(c.text));
        EXPECT_EQ(c.expectedName, asset.Material()->Name());
        EXPECT_EQ(c.expectedQueue, asset.Material()->RenderQueue());
        // Checked before the value, because a colour that was never set reads as zero and would
        // hide the difference between missing and black. A failure here ends the whole test, so
        // later cases are not tried.
        ASSERT_EQ(c.expectedColour.has_value(), asset.Material()->HasColor(colourId));
        if (c.expectedColour) {
            EXPECT_EQ(*c.expectedColour, asset.Material()->GetColor(colourId));
        }
    }
}

}  // namespace
