// Pixels on the CPU: cameras drawing mesh renderers into targets, bilinear blits, PNG files,
// block compression with its raw data, and texture requests of files.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/math/Quaternion.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureRequest.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Camera.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Platform::Color;
using Platform::Color32;
using Platform::GameObject;
using Platform::RenderTexture;
using Platform::Texture2D;
using Platform::TextureFormat;
using Platform::Vector3;

// Blue is also the colour the helper camera clears to, so a Blue pixel in a camera test means that
// no quad was drawn there.
constexpr Color32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Green{0, 255, 0, 255};

// Builds small scenes for the camera tests. The quads and cameras go into the current scene and
// come back as references, so a test that draws several scenes in turn has to destroy the earlier
// objects itself.
class PixelsTest : public TestSupport::FrameLoopTest {
protected:
    /// A unit quad of the colour at `position`, scaled, on `layer`.
    GameObject& Quad(Color colour, Vector3 position, Vector3 scale, int layer = 0) {
        auto& object = GameObject::Create("Quad");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        object.SetLayer(layer);
        // The built-in mesh may be shared by other users, so a test that needs different mesh data
        // copies it first and puts the copy into the filter.
        object.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Quad"));
        // Each quad gets a material of its own, so that tinting one leaves the others alone.
        auto material = std::make_shared<Platform::Material>("Colour");
        material->SetColor(Platform::Material::PropertyToID("_Color"), colour);
        object.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(material);
        return object;
    }

    /// A camera at z = -10 looking along +z, drawing into a square target.
    Platform::Camera& Camera(bool orthographic, int size) {
        auto& object = GameObject::Create("Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Platform::Camera>();
        // Both projections are set up and the flag picks one. Orthographic size 1 is half the
        // view's height, so the square view spans -1 to 1 both ways and a 64-pixel target has 32
        // pixels per unit. The field of view matters only in perspective.
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(1.0f);
        camera.SetFieldOfView(90.0f);
        camera.SetBackgroundColor(Color::blue);
        camera.SetTargetTexture(std::make_shared<RenderTexture>(size, size, 16));
        return camera;
    }
};

TEST_F(PixelsTest, AnOrthographicCameraDrawsWhatItSeesOverItsClearColour) {
    // The red quad covers the lower half of the view (2 x 2 world units at size 1).
    Quad(Color::red, {0, -0.5f, 0}, {2, 1, 1});
    auto& camera = Camera(true, 64);
    camera.Render();
    const auto& target = *camera.TargetTexture();
    EXPECT_EQ(Red, target.GetPixel(10, 5));
    // The quad spans y = -1 to 0, which is rows 0 to 31 counted from the bottom. The centre of row
    // 31 lies at 31.5 / 32 - 1 = -0.016, just inside, and that of row 32 at +0.016, just outside,
    // so these two rows pin the edge.
    EXPECT_EQ(Red, target.GetPixel(60, 31));
    EXPECT_EQ(Blue, target.GetPixel(10, 32));
    EXPECT_EQ(Blue, target.GetPixel(60, 60));
}

// Draws the same two overlapping quads in both creation orders and expects the same picture, so
// depth has to decide and not the order.
TEST_F(PixelsTest, TheNearerSurfaceWinsWhateverTheDrawingOrder) {
    for (const bool greenFirst : {true, false}) {
        SCOPED_TRACE(greenFirst);
        // The camera stands at z = -10, so the red quad is 10 units away and the green one 11. Red
        // is 1 unit wide in a 2-unit view and covers pixels 8 to 23 of 32; pixel 2 can only show
        // green.
        auto& a = greenFirst ? Quad(Color::green, {0, 0, 1}, {2, 2, 1}) : Quad(Color::red, {0, 0, 0}, {1, 1, 1});
        auto& b = greenFirst ? Quad(Color::red, {0, 0, 0}, {1, 1, 1}) : Quad(Color::green, {0, 0, 1}, {2, 2, 1});
        auto& camera = Camera(true, 32);
        camera.Render();
        EXPECT_EQ(Red, camera.TargetTexture()->GetPixel(16, 16)) << "the nearer red quad";
        EXPECT_EQ(Green, camera.TargetTexture()->GetPixel(2, 2)) << "the far quad around it";
        // Without this the next round's camera would also draw the quads of this one, and the
        // creation order under test would be blurred. The references are dead from here on.
        GameObject::DestroyImmediate(&a);
        GameObject::DestroyImmediate(&b);
        GameObject::DestroyImmediate(&camera.GetGameObject());
    }
}

TEST_F(PixelsTest, APerspectiveCameraShrinksDistantObjectsAndClipsBehindItsPlanes) {
    // At 90 degrees the view is as wide as it is far: a 2-unit quad 10 units ahead fills a tenth
    // of a 100-pixel target's width (45 to 55), three times as far a third of that.
    Quad(Color::red, {0, 0, 0}, {2, 2, 1});
    auto& camera = Camera(false, 100);
    camera.Render();
    const auto& target = *camera.TargetTexture();
    EXPECT_EQ(Red, target.GetPixel(50, 50));
    EXPECT_EQ(Red, target.GetPixel(46, 50));
    // The quad ends at pixel 45, so 43 lies just outside it while 46 above lies just inside.
    EXPECT_EQ(Blue, target.GetPixel(43, 50));
    // From 30 units away the view is 60 units wide, so the quad takes 100 * 2 / 60 = 3.3 pixels,
    // about 48.3 to 51.7. Pixel 46 was red in the last picture, so finding it blue also shows that
    // Render clears the target first.
    camera.GetTransform().SetPosition({0, 0, -30});
    camera.Render();
    EXPECT_EQ(Red, target.GetPixel(50, 50));
    EXPECT_EQ(Blue, target.GetPixel(46, 50)) << "three times as far, a third the size";
    // Past the far plane, or behind the camera, nothing is drawn.
    camera.SetFarClipPlane(15.0f);
    // The camera still stands at z = -30, so a far plane 15 units ahead ends the view at z = -15,
    // well short of the quad at z = 0.
    camera.Render();
    EXPECT_EQ(Blue, target.GetPixel(50, 50));
    camera.GetTransform().SetPosition({0, 0, 5});
    // The far plane goes back out so that only the position can explain the missing quad: from z =
    // 5, looking along +z, it lies 5 units behind the camera.
    camera.SetFarClipPlane(1000.0f);
    camera.Render();
    EXPECT_EQ(Blue, target.GetPixel(50, 50));
}

TEST_F(PixelsTest, TheCullingMaskAndDisabledRenderersLeaveObjectsOut) {
    auto& onLayer3 = Quad(Color::red, {0, 0, 0}, {2, 2, 1}, 3);
    auto& camera = Camera(true, 16);
    // Bit n of the mask admits layer n, and -1 has every bit set. The quad is on layer 3, so 1 <<
    // 3 shows it and 1 << 2 does not. The last case keeps the full mask, which leaves the disabled
    // renderer as the only reason for blue.
    for (const auto& [mask, enabled, expected] : std::vector<std::tuple<int, bool, Color32>>{
             {-1, true, Red}, {1 << 3, true, Red}, {1 << 2, true, Blue}, {-1, false, Blue}}) {
        // Mask and switch are both set in every round, so no case depends on what the one before
        // it left behind.
        camera.SetCullingMask(mask);
        onLayer3.GetComponent<Platform::MeshRenderer>()->SetEnabled(enabled);
        camera.Render();
        EXPECT_EQ(expected, camera.TargetTexture()->GetPixel(8, 8)) << mask << " " << enabled;
    }
}

TEST_F(PixelsTest, TheMainTextureTintsTheColourByTheMeshCoordinates) {
    // The texture is multiplied by the material's colour; white leaves the texels as they are.
    auto& quad = Quad(Color::white, {0, 0, 0}, {2, 2, 1});
    // A copy, because setting coordinates on the built-in mesh itself would change it for other
    // users of that mesh.
    auto mesh = std::make_shared<Platform::Mesh>(*Platform::Mesh::BuiltIn("Quad"));
    mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad.GetComponent<Platform::MeshFilter>()->SetSharedMesh(mesh);
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Red);
    texture->SetPixel(1, 0, Color32{0, 255, 0, 255});
    quad.GetComponent<Platform::MeshRenderer>()->SharedMaterial()->SetMainTexture(texture);
    auto& camera = Camera(true, 32);
    camera.Render();
    // Texel centres lie at u = 0.25 and 0.75. Pixel 4 samples u = 4.5 / 32 = 0.14 and pixel 28
    // samples 28.5 / 32 = 0.89, both on the outer side of a centre and far from the middle, where
    // the two colours could mix.
    EXPECT_EQ(Red, camera.TargetTexture()->GetPixel(4, 16));
    EXPECT_EQ(Green, camera.TargetTexture()->GetPixel(28, 16));
}

TEST_F(PixelsTest, BlitsScaleBilinearlyAndCopyEqualSizesExactly) {
    Texture2D source(2, 1);
    source.SetPixel(0, 0, Color32{0, 0, 0, 255});
    source.SetPixel(1, 0, Color32{200, 100, 40, 255});
    RenderTexture same(2, 1, 0);
    Platform::Graphics::Blit(source, same);
    // At equal sizes each sample falls on a source pixel's centre, so its neighbours get no weight
    // and the value comes through unrounded.
    EXPECT_EQ(source.GetPixel(1, 0), same.GetPixel(1, 0));
    RenderTexture wide(4, 1, 0);
    Platform::Graphics::Blit(source, wide);
    // Pixel centres at 0.25 and 0.75 of the way between the two source pixels.
    EXPECT_EQ((Color32{0, 0, 0, 255}), wide.GetPixel(0, 0));
    // Target pixel 1 samples the source at (1 + 0.5) * 2 / 4 - 0.5 = 0.25, a quarter of the way
    // from black to 200, which gives 50. Pixel 0 would sample at -0.25 and is held at the first
    // source pixel.
    EXPECT_EQ((Color32{50, 25, 10, 255}), wide.GetPixel(1, 0));
    EXPECT_EQ((Color32{150, 75, 30, 255}), wide.GetPixel(2, 0));
    // Shrinking four pixels to one samples at 0.5 * 4 - 0.5 = 1.5, halfway between the pixels 50
    // and 150, hence 100.
    RenderTexture back(1, 1, 0);
    Platform::Graphics::Blit(wide, back);
    EXPECT_EQ((Color32{100, 50, 20, 255}), back.GetPixel(0, 0));
}

TEST_F(PixelsTest, APngFileDecodesToTheSamePixelsTheTopRowFirst) {
    for (const auto format : {TextureFormat::RGB24, TextureFormat::RGBA32}) {
        Texture2D texture(3, 2, format, false);
        // The marks sit in opposite corners, so a row order turned on only one side of the round
        // trip would put them in the wrong place.
        texture.SetPixel(0, 0, Red);
        texture.SetPixel(2, 1, Color32{10, 20, 30, 128});
        const auto file = texture.EncodeToPNG();
        // The starting size differs from the picture's on purpose: LoadImage has to take the size
        // from the file.
        Texture2D decoded(2, 2);
        ASSERT_TRUE(decoded.LoadImage(file));
        ASSERT_EQ(3, decoded.Width());
        ASSERT_EQ(2, decoded.Height());
        // Compared with what the texture itself holds and not with the colours written above,
        // since RGB24 has no alpha channel to store the 128 in.
        EXPECT_EQ(texture.Pixels(), decoded.Pixels());
        // Colour type at byte 25: 2 RGB, 6 RGBA; bit depth 8 at byte 24.
        EXPECT_EQ(format == TextureFormat::RGB24 ? 2 : 6, file[25]);
        // Ahead of this byte come the 8-byte signature, the header chunk's length and type, and
        // the width and height, at 4 bytes each: 8 + 4 * 4 = 24.
        EXPECT_EQ(8, file[24]);
    }
}

TEST_F(PixelsTest, CompressionChoosesTheBlockFormatAndItsRawDataReadsBackExactly) {
    struct Case {
        TextureFormat source, compressed;
        int width, height;
        std::size_t bytes;
    };
    // Sizes count whole 4 x 4 blocks, rounded up in both directions, at 8 bytes a block for BC1
    // and 16 for BC3. 1000 x 601 makes 250 * 151 = 37750 blocks, 302000 bytes in BC1; 250 x 150
    // makes 63 * 38 = 2394 blocks, 19152 bytes.
    for (const auto& c : std::vector<Case>{{TextureFormat::RGB24, TextureFormat::BC1, 1000, 601, 302000},
                                           {TextureFormat::RGB24, TextureFormat::BC1, 250, 150, 19152},
                                           {TextureFormat::RGBA32, TextureFormat::BC3, 1000, 601, 604000},
                                           {TextureFormat::RGBA32, TextureFormat::BC3, 250, 150, 38304}}) {
        SCOPED_TRACE(c.width);
        Texture2D texture(c.width, c.height, c.source, false);
        // The casts keep the low 8 bits, so x = 300 is stored as 44 and the pattern starts again
        // after 256 pixels. Alpha varies too, which gives BC3 something to encode.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                texture.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90,
                                               static_cast<std::uint8_t>(x + y)));
        texture.Compress(false);
        EXPECT_EQ(c.compressed, texture.Format());
        const auto raw = texture.GetRawTextureData();
        EXPECT_EQ(c.bytes, raw.size());
        Texture2D loaded(c.width, c.height, c.compressed, false);
        loaded.LoadRawTextureData(raw);
        // Compression loses detail, so the reference is the texture after Compress. Equal blocks
        // decode to equal pixels, and no tolerance is needed.
        EXPECT_EQ(texture.Pixels(), loaded.Pixels());
    }
}

TEST_F(PixelsTest, BlocksKeepFlatColoursAndAlphaAndCloseGradients) {
    // Five pixels need two blocks each way. Columns 0 to 3 fill the left blocks with red, and
    // column 4 stands alone in the right ones, so each block holds a single colour and the fill of
    // its unused part must not bleed into it.
    Texture2D flat(5, 5, TextureFormat::RGBA32, false);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) flat.SetPixel(x, y, x < 4 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 0});
    flat.Compress(true);
    EXPECT_EQ((Color32{255, 0, 0, 255}), flat.GetPixel(0, 4)) << "the padded edge block";
    EXPECT_EQ((Color32{0, 0, 255, 0}), flat.GetPixel(4, 4));

    // Red climbs by 30 a column while blue falls by 30. One block row therefore holds four evenly
    // spaced colours, such as red 0, 30, 60 and 90, which suits BC1's two end colours and the two
    // steps between them.
    Texture2D gradient(8, 8, TextureFormat::RGB24, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            gradient.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 30), 60, static_cast<std::uint8_t>(210 - x * 30)));
    // Taken as a copy before compressing, because afterwards the texture returns the decoded
    // blocks.
    const auto before = gradient.Pixels();
    gradient.Compress(false);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The end colours keep only 5 bits for red and for blue, steps of about 8, so the decoded
        // values come close but not exact.
        EXPECT_NEAR(before[i].r, gradient.Pixels()[i].r, 12) << i;
        EXPECT_NEAR(before[i].b, gradient.Pixels()[i].b, 12) << i;
    }
}

TEST_F(PixelsTest, RawDataOfTheWrongSizeIsAnErrorAndChangesNothing) {
    for (const auto format : {TextureFormat::RGB24, TextureFormat::RGBA32, TextureFormat::BC1, TextureFormat::BC3}) {
        Texture2D texture(8, 4, format, false);
        const auto before = texture.Pixels();
        const auto size = Platform::RawDataSize(format, 8, 4);
        // Nothing at all, one byte short and one byte over. For BC1, 8 x 4 pixels are two blocks
        // or 16 bytes, so 0, 15 and 17 are tried.
        for (const std::size_t wrong : {std::size_t{0}, size - 1, size + 1}) {
            const std::vector<std::uint8_t> bytes(wrong, 0xAB);
            EXPECT_THROW(texture.LoadRawTextureData(bytes), Platform::ArgumentException) << static_cast<int>(format) << " " << wrong;
        }
        // Checked after all three refusals: the length has to be tested before a single byte is
        // taken over.
        EXPECT_EQ(before, texture.Pixels());
    }
}

class TextureRequestTest : public TestSupport::FrameLoopTest {
protected:
    TestSupport::TempDataFolder _folder;
};

TEST_F(TextureRequestTest, AFileIsDecodedOnALaterTurnOrFailsByItsCause) {
    Texture2D picture(4, 2, TextureFormat::RGB24, false);
    picture.SetPixel(1, 1, Red);
    Platform::FileSystem::WriteAllBytesAtomic(_folder.PathOf("photo.png"), picture.EncodeToPNG());
    // Three bytes that can be read but are no picture, which separates a decoding failure from a
    // file that cannot be fetched.
    Platform::FileSystem::WriteAllBytesAtomic(_folder.PathOf("broken.png"), std::vector<std::uint8_t>{1, 2, 3});
    struct Case {
        std::string url;
        Platform::TextureRequest::Result result;
    };
    for (const auto& c : std::vector<Case>{{"file://" + _folder.PathOf("photo.png"), Platform::TextureRequest::Result::Success},
                                           {"file://" + _folder.PathOf("broken.png"), Platform::TextureRequest::Result::DataProcessingError},
                                           {"file://" + _folder.PathOf("missing.png"), Platform::TextureRequest::Result::ConnectionError},
                                           {"http://127.0.0.1/photo.png", Platform::TextureRequest::Result::ConnectionError}}) {
        SCOPED_TRACE(c.url);
        auto request = Platform::TextureRequest::GetTexture(c.url);
        request->SendWebRequest();
        // Sending only starts the work. The request must not finish inside the call, so the loop
        // has to be pumped before the result is read.
        EXPECT_FALSE(request->IsDone());
        ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
        EXPECT_EQ(c.result, request->GetResult());
        if (c.result == Platform::TextureRequest::Result::Success) {
            ASSERT_NE(nullptr, request->Texture());
            EXPECT_EQ(Red, request->Texture()->GetPixel(1, 1));
        } else {
            EXPECT_EQ(nullptr, request->Texture());
            EXPECT_FALSE(request->Error().empty());
        }
    }
}

}  // namespace

TEST_F(PixelsTest, ACopyKeepsSizeFormatAndBytesWithoutMipmapsAndOutlivesItsSource) {
    auto source = std::make_shared<Texture2D>(8, 4, Platform::TextureFormat::RGB24, true);
    source->SetPixel(3, 1, Color32{200, 100, 40, 255});
    std::shared_ptr<Texture2D> copy = source->Copy();
    // Watches the source without keeping it alive, so it expires on the reset below only if the
    // copy holds no reference to it.
    std::weak_ptr<Texture2D> handle = source;
    // Written after the copy was made; the copy must still show the old colour at the end, which
    // proves that the pixels are its own.
    source->SetPixel(3, 1, Red);
    source.reset();
    EXPECT_TRUE(handle.expired());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Width(), 8);
    EXPECT_EQ(copy->Height(), 4);
    EXPECT_EQ(copy->Format(), Platform::TextureFormat::RGB24);
    EXPECT_FALSE(copy->MipChain());
    EXPECT_EQ(copy->GetPixel(3, 1), (Color32{200, 100, 40, 255}));

    Texture2D compressed(8, 4, Platform::TextureFormat::RGB24, false);
    compressed.SetPixel(0, 0, Color32{0, 255, 0, 255});
    compressed.Compress(false);
    // For a compressed texture the blocks themselves are compared, so the copy has to carry them
    // over byte for byte.
    EXPECT_EQ(compressed.Copy()->GetRawTextureData(), compressed.GetRawTextureData());
}

namespace {

TEST(GraphicsCopyTexture, ARenderTargetIsCopiedUnscaledAtItsOffsetAndCutAtTheEdges) {
    Platform::RenderTexture source(4, 2, 0);
    // Each source pixel tells where it came from: red is ten times its column and green is 100
    // plus its row.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) source.SetPixel(x, y, {static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(100 + y), 0, 255});
    Platform::Texture2D atlas(6, 3);
    Platform::Graphics::CopyTexture(source, atlas, 1, 1);
    EXPECT_EQ(atlas.GetPixel(1, 1).r, 0);
    // At offset (1, 1) the copy covers columns 1 to 4 and rows 1 to 2, so atlas pixel (4, 2) holds
    // source pixel (3, 1), red 30 and green 101.
    EXPECT_EQ(atlas.GetPixel(4, 2).r, 30);
    EXPECT_EQ(atlas.GetPixel(4, 2).g, 101);
    // A fresh texture supplies the reference, so the test does not depend on which colour new
    // pixels start with.
    const auto untouched = Platform::Texture2D(1, 1).GetPixel(0, 0);
    EXPECT_EQ(atlas.GetPixel(0, 0), untouched) << "outside the copy nothing changes";
    EXPECT_EQ(atlas.GetPixel(5, 1), untouched);

    Platform::Graphics::CopyTexture(source, atlas, 4, 2);  // hangs over the right and top edges
    // Only source columns 0 and 1 of row 0 still fit, and the last atlas pixel gets column 5 - 4 =
    // 1, red 10.
    EXPECT_EQ(atlas.GetPixel(5, 2).r, 10);
    // A negative offset cuts from the left and the bottom: only source pixel (3, 1) lands inside,
    // at (0, 0).
    Platform::Graphics::CopyTexture(source, atlas, -3, -1);
    EXPECT_EQ(atlas.GetPixel(0, 0).r, 30);
    EXPECT_EQ(atlas.GetPixel(0, 0).g, 101);
}

}  // namespace
