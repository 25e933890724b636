// The navigation-mesh overlay: after its camera renders, the mesh's triangles through the
// material's first pass in the colour of their area, moved by the offset, the matrix restored.
#include "devconsole/pages/NavMeshViewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/GL.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::GL;
using Platform::Vector3;
using Wendax::NavMeshViewer;

// Each colour fills a different channel, so a mix-up between areas cannot pass unnoticed.
const Color Walkable{0, 1, 0, 1};
const Color NonWalkable{1, 0, 0, 1};
const Color Unknown{0, 0, 1, 1};

class NavMeshViewerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        TestSupport::FrameLoopTest::SetUp();
        auto& scene = Platform::SceneManager::CreateScene("Nav");
        Platform::SceneManager::SetActiveScene(scene);
        // The surface and the floor geometry must both exist before a render, as the mesh to be
        // drawn comes from them.
        GameObject::Create("Surface").AddComponent<Platform::NavMeshSurface>();
        GameObject::Create("Floor").AddComponent<Platform::NavMeshGeometry>().AddQuad({0, 0, 0}, 10, 10);

        // Above the floor looking down.
        auto& object = GameObject::Create("Camera");
        object.GetTransform().SetPosition({0, 10, 0});
        // A quarter turn about the x axis points the camera straight down at the floor.
        object.GetTransform().SetLocalEulerAngles({90, 0, 0});
        _camera = &object.AddComponent<Platform::Camera>();
        _camera->SetOrthographic(true);
        // Size 6 is half the view's height, so 12 units fall on 24 pixels. The corner pixel lies
        // about 5.75 units from the middle along each axis, past the floor's edge at 5, while
        // pixel 12, 12 lies well inside.
        _camera->SetOrthographicSize(6);
        _camera->SetBackgroundColor({0, 0, 0, 1});
        _camera->SetTargetTexture(std::make_shared<Platform::RenderTexture>(24, 24, 16));
        // Sits on the camera's own object, because the overlay draws when that camera has
        // rendered.
        _viewer = &object.AddComponent<NavMeshViewer>();
        _viewer->SetWalkableColor(Walkable);
        _viewer->SetNonWalkableColor(NonWalkable);
        _viewer->SetUnknownColor(Unknown);
    }

    Platform::Camera* _camera = nullptr;
    NavMeshViewer* _viewer = nullptr;
};

TEST_F(NavMeshViewerTest, WithoutAMaterialNothingIsDrawn) {
    _camera->Render();
    EXPECT_TRUE(GL::Recorded().empty());
    // The background is black, so any green here would come from the overlay.
    EXPECT_EQ(0, _camera->TargetTexture()->GetPixel(12, 12).g);
}

TEST_F(NavMeshViewerTest, EveryTriangleTakesItsAreasColourAndTheOffsetThroughTheFirstPass) {
    auto material = std::make_shared<Platform::Material>("NavMesh");
    _viewer->SetMaterial(material);
    _viewer->SetOffset({0, 0.25f, 0});
    EXPECT_TRUE(Vector3(0, 0.25f, 0) == _viewer->Offset());
    _camera->Render();

    // Asks for the triangulation separately, to compare what was drawn with the mesh itself.
    const auto mesh = Platform::NavMesh::CalculateTriangulation();
    ASSERT_FALSE(mesh.areas.empty());
    const auto draws = GL::Recorded();
    // All triangles go into a single draw, not one for each area or triangle.
    ASSERT_EQ(1u, draws.size());
    EXPECT_EQ(material->GetHashCode(), draws[0].materialHash);
    EXPECT_EQ(0, draws[0].pass);
    // Vertices are sent once per index, so corners shared by triangles are repeated and the count
    // equals that of the indices.
    ASSERT_EQ(mesh.indices.size(), draws[0].vertices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // Looks the corner up through its index and adds the offset, which also checks that the
        // triangles keep the mesh's order.
        const Vector3 expected = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])] + Vector3(0, 0.25f, 0);
        ASSERT_TRUE(expected == draws[0].vertices[i].position) << i;
        ASSERT_TRUE(Walkable == draws[0].vertices[i].color) << i;
    }
    // A push without its matching pop would leave a depth above zero and carry the viewer's matrix
    // into later drawing.
    EXPECT_EQ(0u, GL::MatrixStackDepth()) << "the matrix restored";
    EXPECT_EQ(255, _camera->TargetTexture()->GetPixel(12, 12).g) << "the floor's middle drawn walkable";
    EXPECT_EQ(0, _camera->TargetTexture()->GetPixel(0, 0).g) << "beyond the floor";
}

/// The baked floor has walkable triangles only; the other areas' colours are the choice itself.
TEST_F(NavMeshViewerTest, AreasZeroOneAndOthersTakeTheWalkableNonWalkableAndUnknownColours) {
    struct Case {
        int area;
        Color color;
    };
    // Only 0 and 1 have colours of their own. 7 and 63 stand for other areas, and -1 shows that a
    // negative number takes the unknown colour too.
    const Case cases[] = {{0, Walkable}, {1, NonWalkable}, {7, Unknown}, {63, Unknown}, {-1, Unknown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_TRUE(c.color == _viewer->AreaColor(c.area));
    }
}

}  // namespace
