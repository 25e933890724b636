// Immediate-mode triangles: told to a camera's listener after it rendered, recorded with their
// pass, tint and matrix, and drawn over the camera's picture by the CPU renderer.
#include "platform/render/GL.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Camera;
using Platform::Color;
using Platform::GameObject;
using Platform::GL;
using Platform::Vector3;

/// Runs its action after each render of its camera, and notes the order it was told in.
class Listener final : public Platform::Component, public Platform::ICameraRenderListener {
public:
    std::function<void()> action;
    std::string name;
    std::vector<std::string>* told = nullptr;

    void OnPostRender(Camera&) override {
        // Logged before the action runs, so the order is noted whatever the action does. Without a
        // log or an action that step is skipped.
        if (told) told->push_back(name);
        if (action) action();
    }
};

/// An orthographic camera at the origin looking along +z, seeing [-4, 4] on both axes, into an
/// 8 × 8 target cleared to black.
class ImmediateDrawingTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        // The frame loop fixture is set up first, before the first game object is created.
        TestSupport::FrameLoopTest::SetUp();
        auto& object = GameObject::Create("Camera");
        _camera = &object.AddComponent<Camera>();
        _camera->SetOrthographic(true);
        // The size is half the visible height: 4 shows 8 units on 8 pixels, one unit per pixel.
        // The centre of pixel (n, m) therefore lies at world (n - 3.5, m - 3.5).
        _camera->SetOrthographicSize(4);
        _camera->SetBackgroundColor({0, 0, 0, 1});
        _target = std::make_shared<Platform::RenderTexture>(8, 8, 16);
        _camera->SetTargetTexture(_target);
    }
    // All listeners write to the same log, so it shows their order relative to each other. Actions
    // that capture a test's locals by reference may only run while those locals exist, so renders
    // belong inside the test body.
    Listener& AddListener(const std::string& name, std::function<void()> action = {}) {
        auto& listener = _camera->GetGameObject().AddComponent<Listener>();
        listener.name = name;
        listener.action = std::move(action);
        listener.told = &_told;
        return listener;
    }
    /// The triangle covering the whole lower left quarter's lower half, at depth 1.
    static void LowerLeftTriangle(Color color) {
        // The colour is set before the vertices so that all three take it. The caller opens the
        // list with Begin and closes it with End.
        GL::Color(color);
        GL::Vertex({-4, -4, 1});
        GL::Vertex({0, -4, 1});
        GL::Vertex({-4, 0, 1});
    }

    Camera* _camera = nullptr;
    // Shared with the camera, so a test can read the pixels after a render.
    std::shared_ptr<Platform::RenderTexture> _target;
    std::vector<std::string> _told;
};

TEST_F(ImmediateDrawingTest, EnabledListenersAreToldAfterEachRenderInComponentOrder) {
    AddListener("first");
    auto& off = AddListener("disabled");
    AddListener("last");
    // Switched off between two enabled listeners, so the log must close the gap without changing
    // their order.
    off.SetEnabled(false);
    std::vector<std::string> events;
    // Copies the log as it stands when the event fires. Had the listeners been told first, events
    // would hold "post", "first", "last" instead of "post" alone.
    auto post = _camera->PostRender().Subscribe([&](Camera&) { events.push_back("post"); events.insert(events.end(), _told.begin(), _told.end()); });

    _camera->Render();
    EXPECT_EQ((std::vector<std::string>{"first", "last"}), _told);
    EXPECT_EQ((std::vector<std::string>{"post"}), events) << "told after the post-render event";
    _camera->Render();
    // Two enabled listeners times two renders.
    EXPECT_EQ(4u, _told.size()) << "once a render";
}

TEST_F(ImmediateDrawingTest, ATriangleListIsRecordedWithItsPassTintAndMatrixAndDrawnOverThePicture) {
    auto material = std::make_shared<Platform::Material>("Overlay");
    material->SetColor(Platform::Material::PropertyToID("_Color"), {1, 1, 1, 1});
    AddListener("viewer", [&] {
        GL::PushMatrix();
        GL::MultMatrix(Platform::Matrix4x4::TRS({4, 4, 0}, Platform::Quaternion::identity, {1, 1, 1}));
        // The pass is set before Begin; its material and index are what the recorded draw is
        // compared with below.
        EXPECT_TRUE(material->SetPass(0));
        GL::Begin(GL::TRIANGLES);
        LowerLeftTriangle({1, 0, 0, 1});
        GL::End();
        GL::PopMatrix();
    });
    _camera->Render();

    const auto draws = GL::Recorded();
    ASSERT_EQ(1u, draws.size());
    EXPECT_EQ(material->GetHashCode(), draws[0].materialHash);
    EXPECT_EQ(0, draws[0].pass);
    ASSERT_EQ(3u, draws[0].vertices.size());
    EXPECT_TRUE(Vector3(-4, -4, 1) == draws[0].vertices[0].position) << "vertices as given";
    EXPECT_TRUE(Color(1, 0, 0, 1) == draws[0].vertices[2].color);
    // The record keeps the vertices and the matrix apart, so the shift shows up only here: (0, 0,
    // 1) moved by (4, 4, 0) is (4, 4, 1).
    EXPECT_TRUE(Vector3(4, 4, 1) == draws[0].matrix.MultiplyPoint3x4({0, 0, 1})) << "the matrix in effect at End";
    EXPECT_TRUE(Vector3(0, 0, 1) == GL::ModelMatrix().MultiplyPoint3x4({0, 0, 1})) << "restored";
    EXPECT_EQ(0u, GL::MatrixStackDepth());

    // Moved by (4, 4), the triangle lies in the lower left of the upper right quarter.
    EXPECT_EQ(255, _target->GetPixel(4, 4).r);
    // The moved corners are (0, 0), (4, 0) and (0, 4), so a point is inside while x + y stays
    // below 4. Pixel (4, 4) has its centre at (0.5, 0.5), sum 1, inside; pixel (7, 7) at (3.5,
    // 3.5), sum 7, outside.
    EXPECT_EQ(0, _target->GetPixel(4, 4).g);
    EXPECT_EQ(0, _target->GetPixel(7, 7).r) << "outside the triangle";
    EXPECT_EQ(0, _target->GetPixel(0, 0).r) << "not at the untransformed place";

    _camera->Render();
    EXPECT_EQ(1u, GL::Recorded().size()) << "each render records afresh";
}

TEST_F(ImmediateDrawingTest, TrianglesBlendByTheirFirstVertexColourTimesTheTintAndOutsideARenderAreOnlyRecorded) {
    auto material = std::make_shared<Platform::Material>("Half");
    // The tint leaves the colour alone and halves the alpha, so the triangle's opaque green is
    // drawn at alpha 0.5.
    material->SetColor(Platform::Material::PropertyToID("_Color"), {1, 1, 1, 0.5f});
    AddListener("viewer", [&] {
        material->SetPass(0);
        GL::Begin(GL::TRIANGLES);
        LowerLeftTriangle({0, 1, 0, 1});
        GL::End();
    });
    _camera->SetBackgroundColor({0, 0, 1, 1});
    _camera->Render();
    const auto pixel = _target->GetPixel(0, 0);
    EXPECT_EQ(0, pixel.r);
    // Green is 0.5 × 255 = 127.5, and the blue background keeps the other half. The tolerance of 1
    // accepts rounding either way.
    EXPECT_NEAR(128, pixel.g, 1);
    EXPECT_NEAR(127, pixel.b, 1);

    // Both the records and the picture are reset. Otherwise the earlier list would raise the count
    // to 2, and the green left at pixel (0, 0) would look like a new drawing.
    GL::ClearRecorded();
    _target->Clear({0, 0, 0, 1});
    GL::Begin(GL::TRIANGLES);
    LowerLeftTriangle({1, 1, 1, 1});
    GL::End();
    EXPECT_EQ(1u, GL::Recorded().size());
    EXPECT_EQ(0, _target->GetPixel(0, 0).g) << "no camera is rendering: nothing drawn";
}

TEST_F(ImmediateDrawingTest, MisusedListsAndStacksAreRefused) {
    EXPECT_THROW(GL::PopMatrix(), Platform::InvalidOperationException);
    EXPECT_THROW(GL::End(), Platform::InvalidOperationException);
    // A refused mode must not leave a list open, or the valid Begin that follows would throw.
    EXPECT_THROW(GL::Begin(1), Platform::ArgumentException);
    GL::Begin(GL::TRIANGLES);
    EXPECT_THROW(GL::Begin(GL::TRIANGLES), Platform::InvalidOperationException);
    // Closes the list opened by the first Begin, which shows that the refused second one left it
    // open. It also keeps an open list from staying behind in the static GL state.
    GL::End();
    Platform::Material material("Plain");
    EXPECT_FALSE(material.SetPass(1)) << "one pass only";
    EXPECT_FALSE(material.SetPass(-1));
}

}  // namespace
