// Frames drawn on the CPU: the main camera's picture with the canvases' images, raw images and
// texts over it, cut by masks and faded by canvas groups.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/frame/ScreenFrame.h"
#include "platform/frame/SpritePictures.h"
#include "platform/storage/FileSystem.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/text/Font.h"
#include "platform/ui/Text.h"
#include "support/FrameLoopFixture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Platform;

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255},
    Black{0, 0, 0, 255};

/// Frames at a tenth of the 1080 x 1920 screen: pixel (x, y) shows canvas units around (10x + 5, 10y + 5).
constexpr int Width = 108, Height = 192;

// Supplies canvases, elements, a camera scene and small textures, and compares chosen pixels of a
// captured frame with exact colours.
class ScreenFrameTest : public TestSupport::FrameLoopTest {
protected:
    /// A screen-sized canvas.
    GameObject& MakeCanvas(int sortingOrder) {
        auto& object = GameObject::Create("Canvas");
        object.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
        // The order decides which canvas covers the other where two overlap.
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }
    /// An element covering `area` of its parent's rectangle (units from its lower-left corner).
    template <class T = Image>
    T& Element(GameObject& parent, Rect area, Color colour = Color::white) {
        auto& object = parent.CreateChild("Element");
        auto& rect = object.AddComponent<RectTransform>();
        // With anchors and pivot both at the lower left, the anchored position is the distance
        // between the two lower-left corners, so the area's numbers can be used directly.
        rect.SetAnchors(Vector2::zero, Vector2::zero);
        rect.SetPivot(Vector2::zero);
        rect.SetAnchoredPosition(area.Position());
        rect.SetSizeDelta(area.Size());
        auto& graphic = object.AddComponent<T>();
        graphic.SetColor(colour);
        return graphic;
    }
    /// A main orthographic camera cleared blue, seeing a red quad over the lower half of its view.
    void CameraOverRedAndBlue() {
        auto& quad = GameObject::Create("Quad");
        // One unit high and centred at -0.5, the quad spans -1 to 0, the lower half of the
        // camera's view from -1 to 1. Its width of 4 exceeds the view's, which is about 1.1 at
        // this frame's proportions.
        quad.GetTransform().SetPosition({0, -0.5f, 0});
        quad.GetTransform().SetLocalScale({4, 1, 1});
        quad.AddComponent<MeshFilter>().SetSharedMesh(Mesh::BuiltIn("Quad"));
        auto material = std::make_shared<Material>("Colour");
        material->SetColor(Material::PropertyToID("_Color"), Color::red);
        quad.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        auto& object = GameObject::Create("Camera");
        // Stands back along z so that the quad at z 0 lies in front of the camera.
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Camera>();
        camera.SetMain(true);
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(1);
        camera.SetBackgroundColor(Color::blue);
    }
    // Takes the pixels row by row from the bottom: in a 2 x 2 picture, index 2 is column 0 of row
    // 1, the upper left. The list needs at least width * height entries.
    static std::shared_ptr<Texture2D> Picture(int width, int height, const std::vector<Color32>& pixels) {
        auto texture = std::make_shared<Texture2D>(width, height);
        for (int i = 0; i < width * height; ++i) texture->SetPixel(i % width, i / width, pixels[static_cast<std::size_t>(i)]);
        return texture;
    }
    // A frame pixel, counted from the lower-left corner, and the exact colour expected there.
    struct Sample {
        int x, y;
        Color32 colour;
    };
    static void ExpectSamples(const Texture2D& frame, const std::vector<Sample>& samples) {
        // A mismatch does not stop the loop, so one run reports each wrong sample with its
        // position.
        for (const auto& sample : samples) EXPECT_EQ(sample.colour, frame.GetPixel(sample.x, sample.y)) << sample.x << ", " << sample.y;
    }
};

TEST_F(ScreenFrameTest, CanvasesDrawInSortingOrderOverTheCameraPictureTheSameOnEveryCapture) {
    CameraOverRedAndBlue();
    struct Case {
        int greenOrder, whiteOrder;
        Color32 overlap;
    };
    // Green is made first in each case. It wins only with the higher order; at equal orders the
    // canvas made later, white, lies on top.
    for (const auto& c : std::vector<Case>{{2, 1, Green}, {1, 2, White}, {0, 0, White}}) {
        SCOPED_TRACE(c.greenOrder);
        auto& green = MakeCanvas(c.greenOrder);
        Element(green, {0, 960, 540, 480}, Color::green);
        auto& white = MakeCanvas(c.whiteOrder);
        Element(white, {0, 800, 1080, 800});
        const auto frame = ScreenFrame::Capture(Width, Height);
        ASSERT_EQ(Width, frame->Width());
        // Green covers pixels 0 to 53 across and 96 to 143 up, white the full width from 80 to
        // 159. The first sample lies in both, the second in white alone, and the others show the
        // camera's blue and red.
        ExpectSamples(*frame, {{20, 110, c.overlap}, {80, 110, White}, {80, 170, Blue}, {20, 30, Red}, {80, 70, Red}});
        // Comparing encoded files covers the whole frame, not just the sampled pixels.
        EXPECT_EQ(frame->EncodeToPNG(), ScreenFrame::Capture(Width, Height)->EncodeToPNG()) << "the same bytes again";
        // Both canvases go before the next case, or they would still draw over its overlap; the
        // camera scene is kept.
        GameObject::DestroyImmediate(&green);
        GameObject::DestroyImmediate(&white);
    }
}

TEST_F(ScreenFrameTest, WithoutAMainCameraTheScreenShowsTheDeepestScreenCamera) {
    // Makes a camera without marking it as main, so the choice between cameras falls to their
    // depths. The flag gives it a render texture to draw into instead of the screen.
    const auto camera = [](Color clear, float depth, bool target) -> Camera& {
        auto& made = GameObject::Create("Camera").AddComponent<Camera>();
        made.SetBackgroundColor(clear);
        made.SetDepth(depth);
        if (target) made.SetTargetTexture(std::make_shared<RenderTexture>(4, 4, 16));
        return made;
    };
    ExpectSamples(*ScreenFrame::Capture(Width, Height), {{50, 50, Black}});  // no camera
    camera(Color::red, 1, false);
    auto& green = camera(Color::green, 0, false);
    // Has the greatest depth of the three, so it would be chosen if its target were not taken into
    // account.
    camera(Color::blue, 5, true);
    // The deeper screen camera; one with a target draws elsewhere.
    ExpectSamples(*ScreenFrame::Capture(Width, Height), {{50, 50, Red}});
    // Of equal depths, the later one.
    green.SetDepth(1);
    ExpectSamples(*ScreenFrame::Capture(Width, Height), {{50, 50, Green}});
    // A disabled camera drops out of the choice, which leaves red although green won the tie.
    green.SetEnabled(false);
    ExpectSamples(*ScreenFrame::Capture(Width, Height), {{50, 50, Red}});
    green.SetEnabled(true);
    // The camera of canvases shows only when no other would.
    MakeCanvas(0).GetComponent<Canvas>()->SetWorldCamera(&green);
    // Depth 9 is the highest among the screen cameras, yet red is shown, since serving a canvas
    // ranks green behind it.
    green.SetDepth(9);
    ExpectSamples(*ScreenFrame::Capture(Width, Height), {{50, 50, Red}});
}

TEST_F(ScreenFrameTest, ImagesShowTheirSpriteTintedSlicedFilledOrKeepingItsAspect) {
    // Stretched over the screen, the two texels meet at 540 units: red fills pixels 0 to 53 and
    // green the rest.
    const auto redGreen = Sprite::Create(Picture(2, 1, {Red, Green}), {0, 0, 2, 1}, {0.5f, 0.5f}, 100);
    // Three columns, red, green and blue, with one-pixel borders at 1 pixel per unit: borders of 100 units.
    auto columns = Sprite::Create(Picture(3, 1, {Red, Green, Blue}), {0, 0, 3, 1}, {0.5f, 0.5f}, 1);
    // The first and third entries border the left and right columns, which leaves the green one to
    // stretch when sliced.
    columns->SetBorder({1, 0, 1, 0});
    struct Case {
        const char* name;
        std::function<void(Image&)> set;
        std::vector<Sample> samples;
    };
    const Rect screen{0, 0, 1080, 1920};
    for (const auto& c : std::vector<Case>{
             {"simple", [&](Image& i) { i.SetSprite(redGreen); }, {{20, 96, Red}, {80, 96, Green}}},
             {"half filled",
              [&](Image& i) {
                  i.SetSprite(redGreen);
                  i.SetImageType(ImageType::Filled);
                  // Filling cuts the picture instead of squeezing it: pixel 50 is still red, where
                  // a picture squeezed into the left half would show green.
                  i.SetFillAmount(0.5f);
              },
              {{20, 96, Red}, {50, 96, Red}, {80, 96, Black}}},
             {"half filled counter-clockwise: from the other end",
              [&](Image& i) {
                  i.SetSprite(redGreen);
                  i.SetImageType(ImageType::Filled);
                  i.SetFillAmount(0.5f);
                  // Reversing the direction keeps the right half, so green stays and the red side
                  // is empty.
                  i.SetFillClockwise(false);
              },
              {{20, 96, Black}, {80, 96, Green}}},
             {"aspect kept",
              [&](Image& i) {
                  i.SetSprite(redGreen);
                  // At 2:1, a width of 1080 gives a height of 540, centred from 690 to 1230 units
                  // or pixels 69 to 122. Rows 50 and 140 therefore stay black.
                  i.SetPreserveAspect(true);
              },
              {{20, 96, Red}, {20, 50, Black}, {80, 140, Black}}},
             {"a sprite known by name only: outlined over a faint fill",
              [](Image& i) { i.SetSprite(std::make_shared<Sprite>("icon")); },
              {{0, 96, White}, {107, 96, White}, {50, 0, White}, {50, 96, Color32{63, 63, 63, 255}}}},
             {"half transparent colour", [](Image& i) { i.SetColor({1, 0, 0, 0.5f}); }, {{20, 96, Color32{128, 0, 0, 255}}}},
             {"tinted", [&](Image& i) {
                  i.SetSprite(redGreen);
                  // The tint multiplies each channel: 255 * 0.5 rounds to 128, and the alpha of 1
                  // keeps the result opaque.
                  i.SetColor({0.5f, 0.5f, 0.5f, 1});
              },
              {{20, 96, Color32{128, 0, 0, 255}}}},
             {"stretched columns", [&](Image& i) { i.SetSprite(columns); }, {{5, 96, Red}, {30, 96, Red}, {104, 96, Blue}}},
             {"sliced columns",
              [&](Image& i) {
                  i.SetSprite(columns);
                  // Unsliced, each column is 360 units wide, so pixel 30 is red. Sliced, the red
                  // border takes only 100 units, or 10 pixels, and pixel 30 is green.
                  i.SetImageType(ImageType::Sliced);
              },
              {{5, 96, Red}, {30, 96, Green}, {80, 96, Green}, {104, 96, Blue}}},
         }) {
        SCOPED_TRACE(c.name);
        auto& canvas = MakeCanvas(0);
        c.set(Element(canvas, screen));
        ExpectSamples(*ScreenFrame::Capture(Width, Height), c.samples);
        // Each case gets a canvas of its own; one left behind would show through wherever the next
        // case draws nothing.
        GameObject::DestroyImmediate(&canvas);
    }
}

TEST_F(ScreenFrameTest, ASpriteKnownByNameShowsItsBuiltPictureStretchedByItsBordersOrIsOneErrorAndItsOutline) {
    TestSupport::TemporaryFolder folder("sprite-pictures-");
    // Three columns of 100 pixels, red, green and blue; the picture stretches by its outer ones.
    std::vector<Color32> pixels;
    // Each colour is repeated 100 times, which makes a single row of 300 pixels.
    for (const auto colour : {Red, Green, Blue}) pixels.insert(pixels.end(), 100, colour);
    const auto columns = Picture(300, 1, pixels)->EncodeToPNG();
    const auto at = [&](const char* name) { return (folder.Path() / name).string(); };
    FileSystem::CreateFolders(at("UI"));
    FileSystem::WriteAllBytes(at("UI/columns.png"), columns);
    FileSystem::WriteAllBytes(at("plain.png"), columns);
    // Borders are listed under the sprite's name, which is its path in the folder without the
    // extension. The picture called plain has the same pixels but no entry.
    const std::string borders = R"({"Borders": {"UI/columns": [100, 0, 100, 0]}})";
    FileSystem::WriteAllBytes(at("sprites.json"), std::vector<std::uint8_t>(borders.begin(), borders.end()));
    // Three bytes that are no PNG: the file exists but cannot be decoded, and must end up like a
    // missing one.
    FileSystem::WriteAllBytes(at("broken.png"), std::vector<std::uint8_t>{'n', 'o', 't'});
    SpritePictures::SetFolder(folder.Path().string());
    // Has to exist before the first capture, so that the errors written while drawing are counted.
    ConsoleCapture console;
    struct Case {
        const char* name;
        std::vector<Sample> samples;
    };
    for (const auto& c : std::vector<Case>{
             // One pixel a canvas unit: the borders keep their 100 units, the middle stretches.
             {"UI/columns", {{5, 96, Red}, {30, 96, Green}, {80, 96, Green}, {104, 96, Blue}}},
             // Without borders the picture stretches whole.
             {"plain", {{5, 96, Red}, {30, 96, Red}, {50, 96, Green}, {104, 96, Blue}}},
             {"missing", {{0, 96, White}, {50, 96, Color32{63, 63, 63, 255}}}},
             {"broken", {{0, 96, White}, {50, 96, Color32{63, 63, 63, 255}}}},
             {"../plain", {{0, 96, White}, {50, 96, Color32{63, 63, 63, 255}}}},
         }) {
        SCOPED_TRACE(c.name);
        auto& canvas = MakeCanvas(0);
        // The sprite carries nothing but its name, and no image type is set: the borders apply
        // because the picture has them.
        Element(canvas, {0, 0, 1080, 1920}).SetSprite(std::make_shared<Sprite>(c.name));
        ExpectSamples(*ScreenFrame::Capture(Width, Height), c.samples);
        // The second capture must look the same and must not report a missing picture again.
        ExpectSamples(*ScreenFrame::Capture(Width, Height), c.samples);
        GameObject::DestroyImmediate(&canvas);
    }
    // Names are listed once each, as they were given and in the order they were first drawn; the
    // two with pictures do not appear.
    EXPECT_EQ(SpritePictures::Missing(), (std::vector<std::string>{"missing", "broken", "../plain"}));
    // Each name without a picture is one error, however often it is drawn.
    EXPECT_EQ(console.Count("Sprites: the sprite 'missing' has no picture"), 1u);
    EXPECT_EQ(console.Count("Sprites: the sprite 'broken' has no picture"), 1u);
    // Three names were drawn twice each, so six messages here would mean that failures are not
    // remembered.
    EXPECT_EQ(console.Count("has no picture"), 3u);
}

TEST_F(ScreenFrameTest, RawImagesShowTheirTextureOrTargetThroughTheirUvRectangle) {
    // Rows start at the bottom: red and green are the lower pair, blue and white the upper.
    const auto quarters = Picture(2, 2, {Red, Green, Blue, White});
    auto target = std::make_shared<RenderTexture>(4, 4, 0);
    // Filled directly, without a camera rendering into it, so the frame has a known colour to
    // show.
    target->Fill(Green);
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        Rect uv;
        std::vector<Sample> samples;
    };
    for (const auto& c : std::vector<Case>{
             {"whole texture", quarters, {0, 0, 1, 1}, {{20, 40, Red}, {80, 40, Green}, {20, 150, Blue}, {80, 150, White}}},
             {"its upper right quarter", quarters, {0.5f, 0.5f, 0.5f, 0.5f}, {{20, 40, White}, {80, 150, White}}},
             {"a render target", target, {0, 0, 1, 1}, {{20, 40, Green}}},
             {"no texture: the tint", nullptr, {0, 0, 1, 1}, {{20, 40, White}}},
         }) {
        SCOPED_TRACE(c.name);
        auto& canvas = MakeCanvas(0);
        auto& raw = Element<RawImage>(canvas, {0, 0, 1080, 1920});
        raw.SetTexture(c.texture);
        // The rectangle selects a part of the texture in fractions of its size: starting at 0.5
        // with a size of 0.5 each way leaves only the white texel, stretched over the whole
        // element.
        raw.SetUVRect(c.uv);
        ExpectSamples(*ScreenFrame::Capture(Width, Height), c.samples);
        GameObject::DestroyImmediate(&canvas);
    }
}

TEST_F(ScreenFrameTest, MasksCutAndCanvasGroupsFadeWhatIsBelowThem) {
    auto& canvas = MakeCanvas(0);
    // Fully transparent, so the element draws nothing visible itself and merely gives the mask its
    // rectangle, the left half of the screen.
    auto& clip = Element(canvas, {0, 0, 540, 1920}, {0, 0, 0, 0});
    clip.GetGameObject().AddComponent<RectMask2D>();
    // Twice as wide as its masked parent: pixel 80 would be white if the mask did not cut it at
    // 540 units, pixel 54.
    Element(clip.GetGameObject(), {0, 0, 1080, 1920});
    ExpectSamples(*ScreenFrame::Capture(Width, Height), {{20, 96, White}, {80, 96, Black}});

    // Added to the canvas, the group reaches the child two levels down: white at half alpha over
    // black gives 128. The cut by the mask stays in force.
    canvas.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    ExpectSamples(*ScreenFrame::Capture(Width, Height), {{20, 96, Color32{128, 128, 128, 255}}, {80, 96, Black}});

    // The inactive parent takes its child out of the frame with it.
    clip.GetGameObject().SetActive(false);
    ExpectSamples(*ScreenFrame::Capture(Width, Height), {{20, 96, Black}});
}

TEST_F(ScreenFrameTest, TextsAreDrawnAsTheyAreLaidOutCutAtTheirRectangle) {
    // Half the screen each way: pixel (x, y) shows canvas units around (2x + 1, 2y + 1).
    constexpr int W = 540, H = 960;
    struct Lit {
        // The minima start above and the maxima below any pixel of the frame, so the first lit
        // pixel replaces all four.
        int count = 0, minX = W, maxX = -1, minY = H, maxY = -1, red = 0;
    };
    const auto lit = [&](const Texture2D& frame) {
        Lit found;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const auto pixel = frame.GetPixel(x, y);
                // No camera exists in this test, so the background is black and any other colour
                // belongs to the text.
                if (pixel == Black) continue;
                ++found.count;
                // Adds 1 for a strongly red pixel. White text fails the green limit, and pixels
                // dimmed by blending may be left out, as one hit is enough.
                found.red += pixel.r > 200 && pixel.g < 60;
                found.minX = std::min(found.minX, x), found.maxX = std::max(found.maxX, x);
                found.minY = std::min(found.minY, y), found.maxY = std::max(found.maxY, y);
            }
        return found;
    };
    struct Case {
        const char* name;
        std::string text;
        TextAnchor alignment;
        HorizontalWrapMode wrap;
        std::shared_ptr<Font> font;
    };
    const Rect area{100, 1000, 800, 200};
    // The last case is the one with a font object, though its file does not exist. That lets the
    // final pixel count use the font as its condition.
    for (const auto& c : std::vector<Case>{{"left", "Hello", TextAnchor::MiddleLeft, HorizontalWrapMode::Wrap, nullptr},
                                           {"right", "Hello", TextAnchor::MiddleRight, HorizontalWrapMode::Wrap, nullptr},
                                           {"too long", "The contest results are ready to see now", TextAnchor::MiddleLeft,
                                            HorizontalWrapMode::Overflow, nullptr},
                                           {"coloured", "<color=#ff0000>Red</color> text", TextAnchor::MiddleCenter, HorizontalWrapMode::Wrap,
                                            nullptr},
                                           {"missing font", "I", TextAnchor::MiddleCenter, HorizontalWrapMode::Wrap,
                                            Font::FromFiles("Missing", "/nonexistent/font.ttf")}}) {
        SCOPED_TRACE(c.name);
        auto& canvas = MakeCanvas(0);
        auto& text = Element<Text>(canvas, area);
        text.SetText(c.text);
        text.SetFontSize(90);
        // Best fit could change the size, and the pixel count below depends on exactly 90 units,
        // or 45 pixels.
        text.SetResizeTextForBestFit(false);
        text.SetAlignment(c.alignment);
        text.SetHorizontalOverflow(c.wrap);
        text.SetFont(c.font);
        const auto found = lit(*ScreenFrame::Capture(W, H));
        // Stops here if nothing was lit, since the bounds would still hold their starting values
        // and the checks below would be meaningless.
        ASSERT_GT(found.count, 0);
        // Never outside the rectangle: pixels 50 to 449 across, 500 to 599 up.
        EXPECT_GE(found.minX, 50);
        // The maxima are inclusive, so the last pixel allowed is 449 across and 599 up.
        EXPECT_LT(found.maxX, 450);
        EXPECT_GE(found.minY, 500);
        EXPECT_LT(found.maxY, 600);
        if (c.alignment == TextAnchor::MiddleLeft) EXPECT_LT(found.minX, 60) << "from the left edge";
        if (c.alignment == TextAnchor::MiddleRight) EXPECT_GT(found.maxX, 440) << "to the right edge";
        // The overflowing line is not wrapped, but it is still cut at the rectangle, and the
        // layout has to report that.
        if (c.wrap == HorizontalWrapMode::Overflow) EXPECT_TRUE(text.Layout().Truncated());
        // Compares two conditions, so it also fails if red appears in a text without the colour
        // tag.
        EXPECT_EQ(found.red > 0, c.text.find("#ff0000") != std::string::npos);
        // The bitmap font's "I" lights 11 of its cells, at a pixel size of 45 five pixels square each.
        if (c.font) EXPECT_EQ(found.count, 11 * 25);
        // Compares addresses, so it runs while the text still exists, before its canvas is
        // destroyed.
        EXPECT_EQ(ScreenFrame::DrawnTexts(), std::vector<const Text*>{&text});
        GameObject::DestroyImmediate(&canvas);
    }
    // An empty text or one clipped away is not drawn.
    auto& canvas = MakeCanvas(0);
    // No text is ever set on this one, though its rectangle is on the screen.
    Element<Text>(canvas, area);
    // Spans -500 to -400 units each way, entirely beyond the canvas's lower-left corner.
    Element<Text>(canvas, {-500, -500, 100, 100}).SetText("Away");
    // The picture itself is not needed: capturing renews the list of drawn texts, which must now
    // be empty instead of holding the last case's text.
    ScreenFrame::Capture(W, H);
    EXPECT_TRUE(ScreenFrame::DrawnTexts().empty());
}

}  // namespace
