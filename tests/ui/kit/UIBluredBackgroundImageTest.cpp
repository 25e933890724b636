/*
 * Checks how a blurred snapshot of a camera is made, kept and given back. The fixture wires a
 * camera, a disabled raw image and the blur component, and installs a renderer that writes each
 * draw down as text. A test passes settings to Configure, calls UpdateImage, and then reads the
 * log, the image and the count of outstanding temporary textures. Configure has to come before
 * UpdateImage, which needs the camera and shaders from the settings. The colour the camera clears
 * to travels through the blits, so its arrival in the snapshot shows that the chain is unbroken.
 */
#include "ui/kit/UIBluredBackgroundImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::RenderTexture;
using Wendax::UI::BlurType;
using Wendax::UI::UIBluredBackgroundImage;

/// Notes every draw as text ("camera 270x480 d16 aa2", "blit 1 (4,-4) 270x480") and draws as the
/// headless renderer does.
class RecordingRenderer final : public Platform::IRenderer {
public:
    void RenderCamera(const Platform::CameraView& view, RenderTexture* target) override {
        log.push_back("camera " + Size(*target) + " d" + std::to_string(target->Depth()) + " aa" +
                      std::to_string(target->AntiAliasing()));
        // Stands in for drawing: the clear colour becomes the target's contents, and Blit hands it
        // on from texture to texture.
        target->contents = view.clearColor;
    }
    void Blit(const RenderTexture& source, RenderTexture& destination, const Platform::Material* material, int pass) override {
        std::string entry = "blit " + std::to_string(pass);
        // A plain copy has no material, so its entry carries no parameters, as in "blit -1
        // 270x480".
        if (material) {
            const auto parameter = material->GetVector(Platform::Material::PropertyToID("_Parameter"));
            entry += " (" + Number(parameter.x) + "," + Number(parameter.y) + ")";
        }
        // Marks a blit that reads and writes the same texture. The expected log has no such entry,
        // so one would fail the comparison.
        if (&source == &destination) entry += " in place";
        log.push_back(entry + " " + Size(destination));
        destination.contents = source.contents;
    }
    std::vector<std::string> log;

private:
    static std::string Size(const RenderTexture& texture) {
        return std::to_string(texture.Width()) + "x" + std::to_string(texture.Height());
    }
    // Drops the fraction, so 3.75 reads as 3 and -3.75 as -3; the log compares whole parts.
    static std::string Number(float value) { return std::to_string(static_cast<int>(value)); }
};

class BluredBackground : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::Graphics::SetRenderer(renderer);
        auto& cameraObject = Platform::GameObject::Create("camera");
        camera = &cameraObject.AddComponent<Platform::Camera>();
        camera->SetBackgroundColor({0.25f, 0.5f, 0.75f, 1});
        auto& screen = Platform::GameObject::Create("background");
        image = &screen.AddComponent<Platform::RawImage>();
        // Switched off first, so that an enabled image later proves that UpdateImage showed it.
        image->SetEnabled(false);
        blurred = &screen.AddComponent<UIBluredBackgroundImage>();
    }
    // Sets the size shift, blur type, shaders and targets and leaves the other settings at their
    // defaults, so the number of iterations in the log follows from those defaults.
    UIBluredBackgroundImage::Settings Settings(int downsample, BlurType type) {
        UIBluredBackgroundImage::Settings settings;
        settings.downsample = downsample;
        settings.blurType = type;
        settings.blurShader = std::make_shared<Platform::Shader>("Hidden/FastBlur");
        settings.uiShader = std::make_shared<Platform::Shader>("UI/Default");
        settings.outputImage = image;
        settings.camera = camera;
        return settings;
    }

    std::shared_ptr<RecordingRenderer> renderer = std::make_shared<RecordingRenderer>();
    Platform::Camera* camera = nullptr;
    Platform::RawImage* image = nullptr;
    UIBluredBackgroundImage* blurred = nullptr;
};

TEST_F(BluredBackground, RendersTheCameraSmallerBlursItByPassesAndShowsIt) {
    struct Case {
        const char* name;
        BlurType type;
        int first, second;  // the passes of each iteration
    } cases[] = {{"standard", BlurType::StandardGauss, 1, 2}, {"sgx", BlurType::SgxGauss, 3, 4}};
    // Both cases use the same component, so the second also covers configuring it again. The log
    // is cleared so that it holds one update.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->log.clear();
        blurred->Configure(Settings(2, c.type));
        blurred->UpdateImage();
        const auto a = std::to_string(c.first), b = std::to_string(c.second);
        // The order is the camera, one shrinking pass, two iterations that each run both passes,
        // and a plain copy into the snapshot. The parameter grows from 3 to 4 with the iteration,
        // and the second component is its negative. The two blur types differ in their pass
        // numbers alone.
        EXPECT_EQ(renderer->log, (std::vector<std::string>{
                                     "camera 270x480 d16 aa2",  // 1080 x 1920 shifted by 2
                                     "blit 0 (3,-3) 270x480",
                                     "blit " + a + " (3,-3) 270x480",
                                     "blit " + b + " (3,-3) 270x480",
                                     "blit " + a + " (4,-4) 270x480",
                                     "blit " + b + " (4,-4) 270x480",
                                     "blit -1 270x480",
                                 }));
        const auto& snapshot = blurred->Snapshot();
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(image->Texture(), snapshot);
        EXPECT_EQ(image->GetMaterial(), blurred->UiMaterial());
        EXPECT_EQ(blurred->UiMaterial()->Name(), "UI/Default");
        EXPECT_EQ(blurred->BlurMaterial()->GetShader()->Name(), "Hidden/FastBlur");
        EXPECT_TRUE(image->Enabled());
        EXPECT_EQ(snapshot->contents, camera->BackgroundColor());  // what the headless draw leaves
        EXPECT_FALSE(snapshot->useMipMap);
        EXPECT_FALSE(snapshot->autoGenerateMips);
        EXPECT_EQ(camera->TargetTexture(), nullptr);  // the camera draws to the screen again
        // The one still out is the snapshot, which the image goes on showing.
        EXPECT_EQ(RenderTexture::OutstandingTemporaries(), 1u);  // every blur temporary went back
    }
}

TEST_F(BluredBackground, KeepsItsSnapshotWhileTheSizeHoldsAndReleasesItWhenDestroyed) {
    blurred->Configure(Settings(1, BlurType::StandardGauss));
    blurred->UpdateImage();
    // A copy, not a reference, so it still names the old texture when the snapshot is replaced
    // below.
    const auto first = blurred->Snapshot();
    // A shift of 1 halves the 1080 screen width to 540.
    EXPECT_EQ(first->Width(), 540);
    blurred->UpdateImage();
    // At an unchanged size the same texture is used again, so the image's reference stays valid
    // across updates.
    EXPECT_EQ(blurred->Snapshot(), first);

    Platform::Screen::SetCurrentResolution({720, 1280, {60, 1}});
    blurred->UpdateImage();
    EXPECT_NE(blurred->Snapshot(), first);
    EXPECT_EQ(blurred->Snapshot()->Width(), 360);
    // The new width is 720 shifted by 1, which is 360. The count stays at 1, so the 540 texture
    // went back when the new one was taken.
    EXPECT_EQ(RenderTexture::OutstandingTemporaries(), 1u);

    // The immediate form destroys within the call, so the count can be read without running a
    // frame.
    Platform::Object::DestroyImmediate(&blurred->GetGameObject());
    EXPECT_EQ(RenderTexture::OutstandingTemporaries(), 0u);
}

TEST_F(BluredBackground, WithoutACameraItSaysSoAndShowsNothing) {
    auto settings = Settings(1, BlurType::StandardGauss);
    settings.camera = nullptr;
    blurred->Configure(settings);
    std::vector<std::string> errors;
    auto subscription = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
        // Other log levels are passed over, so a mere warning would not satisfy the count of one
        // error.
        if (entry.Type == Platform::LogType::Error) errors.push_back(entry.Message);
    });
    blurred->UpdateImage();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(renderer->log.empty());
    EXPECT_FALSE(image->Enabled());
    // Setting the camera alone is enough to recover; the settings given to Configure earlier still
    // hold.
    blurred->SetCamera(camera);
    blurred->UpdateImage();
    EXPECT_TRUE(image->Enabled());
}

}  // namespace
