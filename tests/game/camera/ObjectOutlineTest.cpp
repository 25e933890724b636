// Object outlines: one outline however often it is asked for in a frame, the template's mesh
// and width, smoothed normals in channel 3, unreadable meshes, unknown templates, and an
// outline replaced while its worker runs.
#include "game/camera/ObjectOutline.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/PrefabTemplates.h"
#include "game/GameManager.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/scene/SceneManager.h"
#include "ui/kit/KitTestSupport.h"

namespace {

using Game::ObjectOutline;
using Platform::GameObject;
using Platform::Vector3;

class ObjectOutlineTest : public KitTests::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        GameObject::Create("GameManager").AddComponent<Game::GameManager>();
        auto& holder = GameObject::Create("Templates");
        auto& red = holder.CreateChild(ObjectOutline::Stuff_OutlineRed);
        red.AddComponent<Platform::MeshFilter>();
        red.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(_outlineMaterial);
        _outlineMaterial->SetFloat(Width(), 0.5f);
        // Added last, when the red template already hangs under the holder with its mesh filter,
        // renderer and material.
        holder.AddComponent<Game::PrefabTemplates>();
    }
    /// An item whose two triangles share two corners at equal positions (with different normals).
    Platform::MeshFilter& Item(bool readable = true) {
        auto& object = GameObject::Create("Item");
        // Away from the origin, so an outline that was not placed on its source would be noticed.
        object.GetTransform().SetPosition({3, 0, 0});
        auto mesh = std::make_shared<Platform::Mesh>("Chair");
        // Vertices 0 and 3 share one position and 1 and 4 another, while 2 and 5 stand alone. The
        // first triangle's normals point along z and the second's along y.
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
        mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
        // Uploading with true gives up the copy of the mesh data that scripts can read.
        if (!readable) mesh->UploadMeshData(true);
        auto& filter = object.AddComponent<Platform::MeshFilter>();
        filter.SetSharedMesh(mesh);
        return filter;
    }
    // Frames have to be pumped while waiting, since part of the work is done on a worker and an
    // outline is not ready when CreateAsync returns.
    bool WaitReady(const ObjectOutline& outline) {
        return PumpUntil([&] { return outline.IsReady(); });
    }
    static int Width() { return Platform::Material::PropertyToID("_OutlineWidth"); }

    // Kept by the fixture because the width is written to this shared material, where the tests
    // read it back.
    std::shared_ptr<Platform::Material> _outlineMaterial = std::make_shared<Platform::Material>("Outline");
};

TEST_F(ObjectOutlineTest, TwoRequestsInOneFrameMakeOneInactiveOutlineWithSmoothedNormals) {
    auto& item = Item();
    ObjectOutline outline(&item);
    // There is no outline to show yet. The request is not remembered either, as the finished
    // outline is still expected to be inactive.
    outline.Show();
    int calls = 0;
    outline.CreateAsync(ObjectOutline::Stuff_OutlineRed, 1.5f, [&](ObjectOutline& made) {
        ++calls;
        EXPECT_EQ(&outline, &made);
    });
    // Arrives while the first request is in progress, so it is dropped together with its callback,
    // and the count stays at 1.
    outline.CreateAsync(ObjectOutline::Stuff_OutlineRed, 1.5f, [&](ObjectOutline&) { ++calls; });
    EXPECT_TRUE(outline.IsInProgress());
    ASSERT_TRUE(WaitReady(outline));
    // Gives a second outline or a second callback time to appear before they are counted.
    RunFrames(3);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(1u, item.GetGameObject().ChildCount());

    auto* go = outline.GO();
    EXPECT_EQ(&item.GetTransform(), go->GetTransform().Parent());
    EXPECT_TRUE(Vector3(3, 0, 0) == go->GetTransform().Position()) << "placed on the source";
    EXPECT_FALSE(go->ActiveSelf()) << "inactive until shown";
    EXPECT_EQ(item.SharedMesh(), go->GetComponent<Platform::MeshFilter>()->SharedMesh());
    EXPECT_FLOAT_EQ(1.5f, _outlineMaterial->GetFloat(Width())) << "the width goes to the shared material";

    const auto& channel = item.SharedMesh()->GetUVs(ObjectOutline::NormalsChannel);
    ASSERT_EQ(6u, channel.size());
    // Vertices 0 and 3 have the normals (0, 0, 1) and (0, 1, 0). Their sum (0, 1, 1), brought to
    // length one, is about (0, 0.707, 0.707).
    EXPECT_TRUE(Vector3(0, 1, 1).Normalized() == channel[0]) << "equal positions average their normals";
    EXPECT_TRUE(Vector3(0, 0, 1) == channel[2]) << "a vertex alone keeps its normal";
    outline.Show();
    EXPECT_TRUE(go->ActiveSelf());
    outline.Hide();
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(ObjectOutlineTest, AnUnreadableMeshStillGetsAnOutlineWithoutNormalsAndWidthZeroKeepsTheMaterial) {
    auto& item = Item(false);
    ObjectOutline outline(&item);
    outline.CreateAsync(ObjectOutline::Stuff_OutlineRed, 0.0f);
    ASSERT_TRUE(WaitReady(outline));
    EXPECT_TRUE(item.SharedMesh()->GetUVs(ObjectOutline::NormalsChannel).empty());
    // A width of zero leaves the material alone, so the 0.5 set by the fixture is still there.
    EXPECT_FLOAT_EQ(0.5f, _outlineMaterial->GetFloat(Width()));
}

TEST_F(ObjectOutlineTest, NoSourceOrAnUnknownTemplateMakesNothing) {
    ObjectOutline none(nullptr);
    none.CreateAsync(ObjectOutline::Stuff_OutlineRed, 1.0f);
    EXPECT_FALSE(none.IsInProgress());

    auto& item = Item();
    ObjectOutline outline(&item);
    bool called = false;
    outline.CreateAsync("NoSuchOutline", 1.0f, [&](ObjectOutline&) { called = true; });
    RunFrames(5);
    EXPECT_FALSE(outline.IsReady());
    EXPECT_FALSE(called);
    EXPECT_TRUE(outline.IsInProgress()) << "stays marked";
    // The template is valid this time, but the outline still counts as in progress after the
    // failed lookup, so the request is ignored.
    outline.CreateAsync(ObjectOutline::Stuff_OutlineRed, 1.0f);
    RunFrames(5);
    EXPECT_FALSE(outline.IsReady()) << "no second attempt";
}

TEST_F(ObjectOutlineTest, AnOutlineReplacedWhileItsWorkerRunsLeavesNothingBehind) {
    auto& item = Item();
    // How far the worker gets before the outline is destroyed varies from run to run, so many
    // rounds are made to hit different moments.
    for (int round = 0; round < 20; ++round) {
        auto outline = std::make_unique<ObjectOutline>(&item);
        outline->CreateAsync(ObjectOutline::Stuff_OutlineRed, 1.0f);
        RunFrames(1);  // the clone exists and the worker may be running
        outline.reset();
        RunFrames(1);
    }
    // Lets the leftover jobs finish, and the frames after it give their results a chance to arrive
    // although the outlines are gone.
    Platform::WorkerPool::Instance().WaitIdle();
    RunFrames(2);
    // A fresh outline on the same item must still become ready, so the abandoned ones have not
    // blocked it.
    ObjectOutline last(&item);
    last.CreateAsync(ObjectOutline::Stuff_OutlineRed, 1.0f);
    EXPECT_TRUE(WaitReady(last));
}

}  // namespace
