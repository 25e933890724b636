// Level photos on the device: PNG photos by level id, compressed photos with thumbnails, and the
// loads that must survive missing or damaged files.
#include "screens/GalleryUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Camera.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Game::GalleryUtils;
using Platform::Color32;
using Platform::Texture2D;
using Platform::TextureFormat;

// Both are opaque, so a pixel read back from a rendered or loaded photo can be compared with them
// by plain equality.
constexpr Color32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

// The tests save through GalleryUtils, then load the result back or inspect the file on disk. The
// frame loop of the base class drives the asynchronous loads.
class GalleryUtilsTest : public TestSupport::FrameLoopTest {
protected:
    /// A camera seeing a red quad on its lower half, cleared blue, read into a square RGB24 photo.
    std::shared_ptr<Texture2D> Photo(int size) {
        auto& quad = Platform::GameObject::Create("Quad");
        // An orthographic size of 1 shows y from -1 to 1, and a square target gives x the same
        // range. The quad, 2 wide and 1 high around y = -0.5, therefore fills y from -1 to 0,
        // exactly the lower half.
        quad.GetTransform().SetPosition({0, -0.5f, 0});
        quad.GetTransform().SetLocalScale({2, 1, 1});
        quad.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Quad"));
        auto material = std::make_shared<Platform::Material>("Red");
        material->SetColor(Platform::Material::PropertyToID("_Color"), Platform::Color::red);
        quad.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(material);
        auto& object = Platform::GameObject::Create("Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Platform::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(1.0f);
        camera.SetBackgroundColor(Platform::Color::blue);
        auto target = Platform::RenderTexture::GetTemporary(size, size, 16, 2);
        camera.SetTargetTexture(target);
        camera.Render();
        // ReadPixels copies from the active render texture, so the target has to be active first,
        // and it is made inactive again before it goes back to the pool.
        Platform::RenderTexture::SetActive(target);
        auto photo = std::make_shared<Texture2D>(size, size, TextureFormat::RGB24, false);
        photo->ReadPixels({0, 0, static_cast<float>(size), static_cast<float>(size)}, 0, 0);
        Platform::RenderTexture::SetActive(nullptr);
        Platform::RenderTexture::ReleaseTemporary(target);
        // Both objects go at once, without waiting for a frame, so a later render in the same test
        // would not see them. The photo keeps its own pixels.
        Platform::GameObject::DestroyImmediate(&quad);
        Platform::GameObject::DestroyImmediate(&object);
        return photo;
    }

    // Each pixel's colour comes from its position, so shifted or swapped rows and columns show up
    // in a comparison. Pixel (3, 2) is (21, 6, 40, 200). The casts wrap at 256: x = 37 gives 259,
    // stored as 3.
    static std::shared_ptr<Texture2D> Filled(int width, int height, TextureFormat format) {
        auto texture = std::make_shared<Texture2D>(width, height, format, false);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texture->SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 3), 40, 200));
        return texture;
    }

    // Runs frames until the task is done and hands out its result. The task is taken by value, so
    // a caller holding one in a variable has to move it in.
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // googletest builds a new fixture for every test, so each test gets its own folder object.
    TestSupport::TempDataFolder _folder;
};

TEST_F(GalleryUtilsTest, ALevelPhotoIsAPngOfTheRenderedPixelsReplacedByTheNextSave) {
    const auto photo = Photo(1024);
    const auto path = GalleryUtils::SaveLevelScreenshot("Level_1", photo.get());
    ASSERT_TRUE(path);
    EXPECT_EQ(_folder.Path() + "/levels/Level_1.png", *path);
    const auto loaded = GalleryUtils::LoadLevelScreenshot("Level_1");
    ASSERT_NE(nullptr, loaded);
    // PNG is lossless, so the whole pixel array has to come back equal, not merely similar.
    EXPECT_EQ(photo->Pixels(), loaded->Pixels());
    // Rows counted from the top: 768 lies in the lower half.
    EXPECT_EQ(Red, loaded->GetPixel(512, 1023 - 768));
    EXPECT_EQ(Blue, loaded->GetPixel(512, 1023 - 256));

    // A different size as well as different pixels, so a leftover of the first photo could not
    // pass for the second.
    const auto second = Filled(4, 4, TextureFormat::RGB24);
    ASSERT_TRUE(GalleryUtils::SaveLevelScreenshot("Level_1", second.get()));
    EXPECT_EQ(second->Pixels(), GalleryUtils::LoadLevelScreenshot("Level_1")->Pixels());
    // Comparing the full folder listing catches a stray temporary file under whatever name it has,
    // as well as a second copy of the photo.
    EXPECT_EQ(std::vector<std::string>{"Level_1.png"}, [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path() + "/levels")) names.push_back(entry.path().filename());
        return names;
    }()) << "no temporary file left";
}

TEST_F(GalleryUtilsTest, NothingIsWrittenWithoutAnIdOrATexture) {
    const auto texture = Filled(4, 4, TextureFormat::RGB24);
    EXPECT_FALSE(GalleryUtils::SaveLevelScreenshot("", texture.get()));
    // A bare nullptr would fit both the texture and the sprite overload, so the casts choose which
    // one is called.
    EXPECT_FALSE(GalleryUtils::SaveLevelScreenshot("Level_1", static_cast<const Texture2D*>(nullptr)));
    EXPECT_FALSE(GalleryUtils::SaveLevelScreenshot("Level_1", static_cast<const Platform::Sprite*>(nullptr)));
    EXPECT_FALSE(GalleryUtils::SaveScreenshotCompressed(nullptr, true));
    EXPECT_FALSE(GalleryUtils::SaveLevelScreenshotCompressed("", texture, true));
    // The refusal has to come before any work on the disk: not even the folder may have been
    // created.
    EXPECT_FALSE(Platform::FileSystem::FolderExists(_folder.Path() + "/levels"));
    EXPECT_EQ(nullptr, GalleryUtils::LoadLevelScreenshot("Level_1"));
}

TEST_F(GalleryUtilsTest, AFailedSaveLeavesTheEarlierPhotoWhole) {
    const auto first = Filled(4, 4, TextureFormat::RGB24);
    ASSERT_TRUE(GalleryUtils::SaveLevelScreenshot("Level_1", first.get()));
    // A picture with no pixels cannot be encoded.
    const Texture2D empty(0, 0);
    // The encoding fails while a good file is already in place, so the load below tells whether
    // the save touched that file before it had bytes to write.
    EXPECT_FALSE(GalleryUtils::SaveLevelScreenshot("Level_1", &empty));
    EXPECT_EQ(first->Pixels(), GalleryUtils::LoadLevelScreenshot("Level_1")->Pixels());
}

TEST_F(GalleryUtilsTest, ADamagedPhotoLoadsAsNoneEitherWay) {
    const auto photo = Filled(8, 8, TextureFormat::RGB24);
    // Dereferencing the returned path relies on this save succeeding.
    const auto path = *GalleryUtils::SaveLevelScreenshot("Level_2", photo.get());
    auto bytes = Platform::FileSystem::ReadAllBytes(path);
    // Half the file keeps the PNG signature at the front but loses the end, so the damage shows up
    // in decoding and not as a missing or foreign file.
    bytes.resize(bytes.size() / 2);
    Platform::FileSystem::WriteAllBytesAtomic(path, bytes);
    EXPECT_EQ(nullptr, GalleryUtils::LoadLevelScreenshot("Level_2"));
    EXPECT_EQ(nullptr, Await(GalleryUtils::LoadLevelScreenshotAsync("Level_2")));
    EXPECT_EQ(nullptr, Await(GalleryUtils::LoadLevelScreenshotAsync("Level_3"))) << "no file";
}

TEST_F(GalleryUtilsTest, TheAsynchronousLoadReadsThePhotoOnALaterFrame) {
    const auto photo = Filled(8, 8, TextureFormat::RGB24);
    ASSERT_TRUE(GalleryUtils::SaveLevelScreenshot("Level_4", photo.get()));
    auto task = GalleryUtils::LoadLevelScreenshotAsync("Level_4");
    // No frame has run since the call, so a load done synchronously inside it would already be
    // complete here.
    EXPECT_FALSE(task.IsCompleted());
    const auto loaded = Await(std::move(task));
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(photo->Pixels(), loaded->Pixels());
}

TEST_F(GalleryUtilsTest, ACompressedPhotoHasANewRandomNameItsThumbnailWrittenFirst) {
    struct Case {
        TextureFormat source, compressed;
        std::size_t bytes, thumbnailBytes;
    };
    // BC1 stores 8 bytes and BC3 16 bytes for each 4 by 4 block, with partial blocks rounded up.
    // 1000 by 601 is 250 * 151 = 37750 blocks, so 302000 or 604000 bytes. The thumbnail is a
    // quarter of each side, 250 by 150, which makes 63 * 38 = 2394 blocks, so 19152 or 38304
    // bytes.
    for (const auto& c : std::vector<Case>{{TextureFormat::RGB24, TextureFormat::BC1, 302000, 19152},
                                           {TextureFormat::RGBA32, TextureFormat::BC3, 604000, 38304}}) {
        SCOPED_TRACE(static_cast<int>(c.source));
        const auto texture = Filled(1000, 601, c.source);
        const auto first = GalleryUtils::SaveScreenshotCompressed(texture, true);
        const auto second = GalleryUtils::SaveScreenshotCompressed(texture, true);
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        EXPECT_NE(first->Path, second->Path);
        const auto name = std::filesystem::path(first->Path).filename().string();
        // Eight characters, a dot and three more come before the extension. Despite the .png
        // ending, the size check below shows that the file holds bare compressed blocks.
        EXPECT_TRUE(std::regex_match(name, std::regex("[a-z0-9]{8}\\.[a-z0-9]{3}\\.png"))) << name;
        EXPECT_EQ(c.compressed, first->TextureFormat);
        EXPECT_EQ(c.compressed, first->Texture->Format());
        EXPECT_EQ(c.source, texture->Format()) << "the caller's texture stays as it was";
        EXPECT_EQ(c.bytes, std::filesystem::file_size(first->Path));
        EXPECT_EQ(c.thumbnailBytes, std::filesystem::file_size(first->Path + ".thumbnails"));
        // Less or equal, because two quick writes can get the same time stamp.
        EXPECT_LE(std::filesystem::last_write_time(first->Path + ".thumbnails"), std::filesystem::last_write_time(first->Path));

        // The file has no room for a header, so the caller must pass the size and format it was
        // saved with. Height 605, tried below, needs 152 block rows and 304000 bytes, more than
        // the 302000 in the BC1 file.
        const auto loaded = GalleryUtils::LoadScreenshotFromPathCompessed(first->Path, 1000, 601, first->TextureFormat);
        ASSERT_NE(nullptr, loaded);
        EXPECT_EQ(first->Texture->Pixels(), loaded->Pixels());
        // The last argument asks for the thumbnail, while width and height stay those of the full
        // photo.
        const auto thumbnail =
            Await(GalleryUtils::LoadScreenshotFromPathCompressedAsync(first->Path, 1000, 601, first->TextureFormat, true));
        ASSERT_NE(nullptr, thumbnail);
        EXPECT_EQ(250, thumbnail->Width());
        EXPECT_EQ(150, thumbnail->Height());
        // The wrong size for the bytes is an error, not a read past them.
        EXPECT_THROW(GalleryUtils::LoadScreenshotFromPathCompessed(first->Path, 1000, 605, first->TextureFormat),
                     Platform::ArgumentException);
    }
}

TEST_F(GalleryUtilsTest, TheAsynchronousCompressedLoadFallsBackToTheFullPhotoThenToNone) {
    const auto texture = Filled(16, 8, TextureFormat::RGB24);
    // Passing false saves the photo without a thumbnail file, which sets up the fallback below.
    const auto saved = GalleryUtils::SaveScreenshotCompressed(texture, false);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(Platform::FileSystem::FileExists(saved->Path + ".thumbnails"));
    // The thumbnail is asked for though none exists. A width of 16 rather than 4 proves that the
    // full photo came back.
    const auto full = Await(GalleryUtils::LoadScreenshotFromPathCompressedAsync(saved->Path, 16, 8, saved->TextureFormat, true));
    ASSERT_NE(nullptr, full);
    EXPECT_EQ(16, full->Width());
    EXPECT_EQ(saved->Texture->Pixels(), full->Pixels());
    EXPECT_EQ(nullptr, Await(GalleryUtils::LoadScreenshotFromPathCompressedAsync(_folder.PathOf("none.png"), 16, 8,
                                                                                  TextureFormat::BC1, true)));
    EXPECT_EQ(nullptr, GalleryUtils::LoadScreenshotFromPathCompessed(_folder.PathOf("none.png"), 16, 8, TextureFormat::BC1));
}

TEST_F(GalleryUtilsTest, AResizedCopyKeepsTheFormatAndScalesThePixels) {
    auto source = std::make_shared<Texture2D>(8, 4, TextureFormat::RGB24, false);
    // Columns 0 to 3 are red and 4 to 7 blue, so each of the two target pixels covers a 4 by 4
    // area of one colour and no blend is expected.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) source->SetPixel(x, y, x < 4 ? Red : Blue);
    const auto resized = GalleryUtils::ResizeTexture(*source, 2, 1);
    EXPECT_EQ(TextureFormat::RGB24, resized->Format());
    EXPECT_EQ(Red, resized->GetPixel(0, 0));
    EXPECT_EQ(Blue, resized->GetPixel(1, 0));
    // The resize must give back any temporary render texture it took and leave none active, or
    // later rendering would go to the wrong target.
    EXPECT_EQ(0u, Platform::RenderTexture::OutstandingTemporaries());
    EXPECT_EQ(nullptr, Platform::RenderTexture::Active());
}

}  // namespace
