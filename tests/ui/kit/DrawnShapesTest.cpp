// The interface shapes that build their own mesh from a sprite: rounded rectangles, the filled
// bar, the shade with a hole, the rays and the two-colour gradient.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/math/Color32.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/LinearSimpleGradientImage.h"
#include "ui/kit/RaysImage.h"
#include "ui/kit/RectHoleImage.h"
#include "ui/kit/RoundedRectImage.h"

namespace {

using Platform::Vector2;
using Platform::Vector3;
using namespace Wendax::UI;

// Builds shapes of a known size and measures the meshes they produce. Positions are relative to
// the centre, so a 200 wide shape spans -100 to 100.
class DrawnShapesTest : public TestSupport::FrameLoopTest {
protected:
    /// A shape over a rectangle of `size` centred on its pivot.
    template <class T>
    T& Shape(Vector2 size, const char* name = "Shape") {
        auto& object = Platform::GameObject::Create(name);
        // The rectangle is sized before the shape is added, so the shape has its bounds from the
        // beginning.
        object.AddComponent<Platform::RectTransform>().SetSizeDelta(size);
        return object.AddComponent<T>();
    }
    // Finds the right edge of the drawn area. The start value lies far below any coordinate used
    // here; an empty mesh would return it unchanged.
    static float MaxX(const Platform::Mesh& mesh) {
        float x = -1e9f;
        for (const auto& v : mesh.Vertices()) x = std::max(x, v.x);
        return x;
    }
    /// Whether a point lies inside (not on the edge of) any triangle of the mesh.
    static bool Covered(const Platform::Mesh& mesh, Vector2 p) {
        const auto& v = mesh.Vertices();
        const auto& t = mesh.Triangles();
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector3 a = v[static_cast<std::size_t>(t[i])], b = v[static_cast<std::size_t>(t[i + 1])], c = v[static_cast<std::size_t>(t[i + 2])];
            // The cross product's sign tells on which side of the edge the point lies.
            const auto edge = [&](Vector3 from, Vector3 to) { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); };
            const float e0 = edge(a, b), e1 = edge(b, c), e2 = edge(c, a);
            // Three equal signs mean inside, and accepting both signs makes the winding
            // irrelevant. The small margin leaves out points on an edge, as well as triangles
            // collapsed to no area.
            if ((e0 > 1e-4f && e1 > 1e-4f && e2 > 1e-4f) || (e0 < -1e-4f && e1 < -1e-4f && e2 < -1e-4f)) return true;
        }
        return false;
    }
};

// The radius of 80 exceeds half the height of 100, so it is cut to 50: the corner's first point
// lies at -50 + 50 = 0.
TEST_F(DrawnShapesTest, RoundedCornersAreHeldToHalfTheSmallerSideAndUnlinkedRadiiWaitForTheirMode) {
    auto& image = Shape<RoundedRectImage>({200, 100});
    image.SetRadius(80);
    const auto& mesh = image.GetMesh();
    ASSERT_EQ(mesh.Vertices().size(), 16u);
    EXPECT_EQ(mesh.Triangles().size(), 18u * 3);
    EXPECT_EQ(mesh.Vertices()[1], Vector3(-100, 0, 0)) << "left-bottom corner of radius 50 (half the height)";
    EXPECT_EQ(mesh.Vertices()[2], Vector3(-50, 0, 0));
    EXPECT_EQ(mesh.Vertices()[10], Vector3(100, 50, 0)) << "the right-top corner of the rectangle";

    image.SetIsCornersLinked(false);
    // Fetching the mesh rebuilds it and clears the dirty flag, so the next check sees the effect
    // of SetRadius alone.
    image.GetMesh();
    image.SetRadius(10);
    EXPECT_FALSE(image.IsVerticesDirty()) << "the shared radius waits while the corners are not linked";
    EXPECT_EQ(image.Radius(), 10);
    image.SetLeftBottomRadius(-5);
    EXPECT_TRUE(image.IsVerticesDirty());
    EXPECT_EQ(image.LeftBottomRadius(), 0) << "never below 0";
    EXPECT_EQ(image.GetMesh().Vertices()[1], Vector3(-100, -50, 0)) << "a collapsed corner";
    EXPECT_EQ(image.GetMesh().Vertices()[6], Vector3(100, -10, 0)) << "right-bottom keeps its own 40";
}

// Each part of the bar has 8 vertices and 6 triangles, and only the parts the fill reaches are
// built: one inside the left cap, two in the middle, three in the right cap. A fill of 0.1 covers
// 30 of 300 units and ends at -120. The left cap owns the first half of the texture over 40 units,
// so u is 30 / 40 * 0.5 = 0.375. At 0.95 the end is 135, and u is 0.5 + 25 / 40 * 0.5 = 0.8125.
TEST_F(DrawnShapesTest, AFillThatEndsInsideACapCutsTheCapInsteadOfSqueezingIt) {
    struct Case {
        const char* name;
        float fill;
        std::size_t vertices;
        float end, endU;
    };
    // 300 x 80 from x0 = -150, radius 40: the left cap ends at -110, the right one starts at 110.
    for (const auto& c : std::vector<Case>{{"inside the left cap", 0.1f, 8, -120, 0.375f},
                                           {"in the middle", 0.5f, 16, 0, 0.5f},
                                           {"full", 1.0f, 24, 150, 1.0f},
                                           {"inside the right cap", 0.95f, 24, 135, 0.8125f}}) {
        SCOPED_TRACE(c.name);
        auto& bar = Shape<RoundedRectFillImage>({300, 80});
        bar.SetFill(c.fill);
        const auto& mesh = bar.GetMesh();
        ASSERT_EQ(mesh.Vertices().size(), c.vertices);
        EXPECT_EQ(mesh.Triangles().size(), c.vertices / 8 * 6 * 3);
        EXPECT_FLOAT_EQ(MaxX(mesh), c.end);
        // The last vertex is the top of the last column; without a sprite the uv is the relative one.
        EXPECT_FLOAT_EQ(mesh.GetUVs(0).back().x, c.endU);
        // With all three parts present, vertices 8 and 12 begin the two columns of the middle
        // part.
        if (c.fill == 1.0f) {
            EXPECT_FLOAT_EQ(mesh.Vertices()[8].x, -110) << "the middle starts where the left cap ends";
            EXPECT_FLOAT_EQ(mesh.Vertices()[12].x, 110) << "and ends where the right cap begins";
        }
    }
    auto& bar = Shape<RoundedRectFillImage>({300, 80});
    bar.SetFill(2);
    EXPECT_EQ(bar.Fill(), 1);
    // Comparisons with NaN are false, so an ordinary clamp could let it through into the vertex
    // positions; here it becomes 0.
    bar.SetFill(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.Fill(), 0);
    bar.DOFillAmount(5, 1);
    // Runs 1.1 s, a little longer than the one-second tween towards 5.
    for (int i = 0; i < 110; ++i) Advance(10);
    EXPECT_EQ(bar.Fill(), 1) << "the tween's end is clamped";
}

// The hole spans -100 to 100 by -50 to 50. The margin widens it to -130 and the padding narrows it
// to -90 on the left, so x = -120 and x = -95 fall in the two bands, while (-85, -35) is already
// in the open interior.
TEST_F(DrawnShapesTest, TheShadeLeavesItsHoleAndPaddedInteriorUncovered) {
    auto& shade = Shape<RectHoleImage>({1000, 1000});
    shade.SetFocusedRect({-100, -50, 200, 100});
    shade.SetMargin(30);
    shade.SetPadding(10);
    const auto& mesh = shade.GetMesh();
    EXPECT_EQ(mesh.Vertices().size(), 20u);
    EXPECT_EQ(mesh.Triangles().size(), 32u * 3);
    EXPECT_FALSE(Covered(mesh, {0, 0})) << "the hole's interior";
    EXPECT_FALSE(Covered(mesh, {-85, -35}));
    EXPECT_TRUE(Covered(mesh, {-95, 0})) << "the band inside the hole's edge";
    EXPECT_TRUE(Covered(mesh, {-120, 0})) << "the band outside it";
    EXPECT_TRUE(Covered(mesh, {-400, 400})) << "the shade far away";

    // A padding of 500 is held to 50, half the hole's height. Top and bottom then meet at y = 0
    // instead of crossing over.
    shade.SetPadding(500);
    const auto& padded = shade.GetMesh();
    // Half the smaller side (50): the padding rectangle shrinks to the hole's centre line.
    float minY = 1e9f, maxY = -1e9f;
    for (int corner = 0; corner < 4; ++corner) {
        // Every corner owns five vertices, and the one at offset 2 belongs to the padding
        // rectangle.
        const Vector3 p = padded.Vertices()[static_cast<std::size_t>(corner * 5 + 2)];
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_FLOAT_EQ(minY, 0);
    EXPECT_FLOAT_EQ(maxY, 0);

    shade.SetPadding(0);
    // At 0 the hole grows to the full image, -500 to 500. The 30 unit margin still reaches out to
    // 530, which is why a point at 520 is covered.
    shade.SetRectLerp(0);
    const auto& open = shade.GetMesh();
    for (const Vector2 inside : {Vector2{0, 0}, Vector2{-490, -490}, Vector2{490, 300}, Vector2{0, 499}})
        EXPECT_FALSE(Covered(open, inside)) << "the hole is the whole image: " << inside.x << ", " << inside.y;
    EXPECT_TRUE(Covered(open, {0, 520})) << "both bands lie outside it";
}

// The mesh is the pivot plus three vertices per ray: 19 stand for six rays, and the corrected
// count of two gives 7. Both modes share this layout. The outer radius of 100 is half of the 200
// unit side.
TEST_F(DrawnShapesTest, RaysMakeAStarAndTooFewAreCorrectedWithAWarning) {
    for (const auto mode : {RaysImageMode::Default, RaysImageMode::Muddy}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto& rays = Shape<RaysImage>({200, 200}, "R");
        rays.SetMode(mode);
        const auto& mesh = rays.GetMesh();
        EXPECT_EQ(mesh.Vertices().size(), 19u);
        EXPECT_EQ(mesh.Triangles().size(), 18u * 3);
        EXPECT_EQ(mesh.Vertices()[0], Vector3(0, 0, 0)) << "the pivot";
        EXPECT_NEAR(mesh.Vertices()[2].x, 100, 1e-4) << "the first ray's tip reaches the outer radius";
        EXPECT_NEAR(mesh.Vertices()[2].y, -5, 1e-4) << "half its width aside";
    }
    std::vector<std::string> warnings;
    auto subscription = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
        if (entry.Type == Platform::LogType::Warning) warnings.push_back(entry.Message);
    });
    auto& rays = Shape<RaysImage>({200, 200}, "R");
    // The setter accepts the bad count silently. Correction and warning come with the next
    // GetMesh, which is also when RaysCount begins to read 2.
    rays.SetRaysCount(1);
    EXPECT_TRUE(warnings.empty()) << "told at the next rebuild";
    EXPECT_EQ(rays.GetMesh().Vertices().size(), 7u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Wrong number of rays in object 'R'. It must be greater or equal to 2.");
    EXPECT_EQ(rays.RaysCount(), 2);
}

TEST_F(DrawnShapesTest, TheGradientBlendsItsTwoColoursAlongItsDirection) {
    auto& gradient = Shape<LinearSimpleGradientImage>({100, 50});
    // Reads the four corner alphas from a mesh fetched anew on each call, so every check reflects
    // the latest settings.
    const auto alphas = [&] {
        std::vector<int> found;
        for (const auto& c : gradient.GetMesh().Colors()) found.push_back(Platform::Color32(c).a);
        return found;  // bottom-left, top-left, top-right, bottom-right
    };
    EXPECT_EQ(alphas(), (std::vector<int>{255, 255, 0, 0})) << "left opaque, right transparent";
    // Along the diagonal two corners lie halfway between the colours: half of 255 is 127.5, stored
    // as 127.
    gradient.SetGradientDirection({0.5f, 0.5f});
    EXPECT_EQ(alphas(), (std::vector<int>{255, 127, 0, 127})) << "truncated toward zero";
    gradient.SetColor({1, 0, 0, 1});
    EXPECT_EQ(Platform::Color32(gradient.GetMesh().Colors()[0]), Platform::Color32(255, 255, 255, 255)) << "the tint does not colour it";
    // Brings the mesh up to date, so a dirty flag afterwards could only come from the tiny colour
    // change.
    gradient.GetMesh();
    gradient.SetSecondColor({1, 1, 1, 1e-6f});
    EXPECT_FALSE(gradient.IsVerticesDirty()) << "a change below the tolerance";
    // The graphic's alpha multiplies the gradient's own: the opaque corner goes from 255 to 127.5
    // and is cut to 127.
    gradient.SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(alphas()[0], 127) << "the graphic's alpha fades the whole";
}

}  // namespace
