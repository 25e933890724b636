// Drawing into render targets through command lists run at once: the targets' formats and clears,
// meshes drawn by the CPU program of their material's shader (found by resource path) under the
// list's matrices, pictures loaded by resource path, and a target written out as a PNG file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/Resources.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Color;
using Platform::Color32;
using Platform::CommandBuffer;
using Platform::Matrix4x4;
using Platform::RenderTexture;
using Platform::RenderTextureFormat;

class CommandListTest : public TestSupport::FrameLoopTest {};

/// A program that records what each draw saw and writes the material's "_Value" into red at the
/// pixel under the mesh's first vertex.
struct Recorder {
    // The vertex and pass of one executed draw, kept so that a test can check them after the list
    // has run.
    struct Seen {
        // The position after objectToClip, so in the target's -1 to 1 space and not in the mesh's
        // own.
        Platform::Vector3 firstVertex;
        // Reads -1 for a draw that named no pass.
        int pass;
    };
    // Filled in the order the draws run, and empty while a list is only being recorded.
    std::vector<Seen> seen;

    // The returned program holds a pointer to this recorder, so the recorder has to stay alive and
    // in place for as long as a list may still run the program.
    Platform::Shader::Program Program() {
        return [this](const Platform::ShaderDraw& draw) {
            // The 3x4 product does no perspective divide, which suits the affine matrices used
            // here. The mesh needs at least one vertex for front().
            const auto p = draw.objectToClip.MultiplyPoint3x4(draw.mesh.Vertices().front());
            seen.push_back({p, draw.pass});
            // Maps -1..1 onto 0..size and drops the fraction. On a 16 by 16 target the point (0.5,
            // -0.5) lands on x = 1.5 * 0.5 * 16 = 12 and y = 0.5 * 0.5 * 16 = 4. A coordinate of
            // exactly 1 would give the size itself, one past the last pixel.
            const int x = static_cast<int>((p.x + 1.0f) * 0.5f * static_cast<float>(draw.target.Width()));
            const int y = static_cast<int>((p.y + 1.0f) * 0.5f * static_cast<float>(draw.target.Height()));
            // Read when the draw runs, not when it is recorded. The number has to lie within 0 to
            // 255 to fit the byte.
            const auto value = static_cast<std::uint8_t>(draw.material.GetFloat(Platform::Material::PropertyToID("_Value")));
            draw.target.SetPixel(x, y, Color32(value, 0, 0, 255));
        };
    }
};

// The mesh has no triangles; a single vertex is enough because Recorder's program reads nothing
// else of it.
std::shared_ptr<Platform::Mesh> PointMesh(Platform::Vector3 at) {
    auto mesh = std::make_shared<Platform::Mesh>();
    mesh->SetVertices({at});
    return mesh;
}

TEST_F(CommandListTest, TargetsHaveAFormatAndAClearThatKeepsTheirChannels) {
    struct Case {
        RenderTextureFormat format;
        Color clear;
        // Channels are rounded to bytes: 0.5 * 255 = 127.5 reads 128 and 0.25 * 255 = 63.75 reads
        // 64. An R8 target keeps red alone, so green and blue read 0 and alpha reads 255 whatever
        // the clear colour held.
        Color32 reads;
    } cases[] = {
        {RenderTextureFormat::ARGB32, Color(1.0f, 0.5f, 0.0f, 0.25f), Color32(255, 128, 0, 64)},
        {RenderTextureFormat::R8, Color(1.0f, 0.5f, 0.25f, 0.0f), Color32(255, 0, 0, 255)},
        {RenderTextureFormat::R8, Color(0.0f, 0.0f, 0.0f, 1.0f), Color32(0, 0, 0, 255)},
    };
    for (const auto& c : cases) {
        auto target = std::make_shared<RenderTexture>(8, 4, 0, c.format);
        EXPECT_EQ(target->Format(), c.format);
        EXPECT_EQ(target->GetPixel(3, 2), Color32(0, 0, 0, 255)) << "black before anything is drawn";
        CommandBuffer commands;
        commands.SetRenderTarget(target);
        commands.ClearRenderTarget(true, true, c.clear);
        Platform::Graphics::ExecuteCommandBuffer(commands);
        // Opposite corners of the 8 by 4 target, to show that the clear reaches all the way
        // across.
        EXPECT_EQ(target->GetPixel(0, 0), c.reads);
        EXPECT_EQ(target->GetPixel(7, 3), c.reads);
    }
    // A target built without a format gets ARGB32.
    EXPECT_EQ(RenderTexture(4, 4, 24).Format(), RenderTextureFormat::ARGB32);
}

TEST_F(CommandListTest, MeshesDrawThroughTheirShadersProgramUnderTheListsMatricesInOrder) {
    Recorder recorder;
    Platform::Shader::Register("Tests/Recorder", recorder.Program());
    auto shader = Platform::Shader::Find("Tests/Recorder");
    ASSERT_TRUE(shader);
    // A path nobody registered finds a null shader and does not throw.
    EXPECT_FALSE(Platform::Shader::Find("Tests/Unknown"));
    auto material = std::make_shared<Platform::Material>(shader);
    const int valueId = Platform::Material::PropertyToID("_Value");
    auto target = std::make_shared<RenderTexture>(16, 16, 0, RenderTextureFormat::R8);

    CommandBuffer commands;
    commands.SetRenderTarget(target);
    commands.ClearRenderTarget(false, true, Color(0, 0, 0, 1));
    // Identity matrices: the translation alone places the point at drawing (0.5, -0.5).
    commands.DrawMesh(PointMesh({0, 0, 0}), Matrix4x4::TRS({0.5f, -0.5f, 0}, Platform::Quaternion::identity, {1, 1, 1}), material, 0, 2);
    Matrix4x4 halve = Matrix4x4::TRS({}, Platform::Quaternion::identity, {0.5f, 0.5f, 1});
    // The list's matrices apply to the draws recorded after them, so the first draw keeps
    // identity. The view moves (1, 1) to (0, 1), then the projection halves it to (0, 0.5). In the
    // opposite order the result would be (-0.5, 0.5), so the expected vertex also proves the
    // order.
    commands.SetViewProjectionMatrices(Matrix4x4::TRS({-1, 0, 0}, Platform::Quaternion::identity, {1, 1, 1}), halve);
    commands.DrawMesh(PointMesh({1, 1, 0}), Matrix4x4::identity, material);
    // A draw of a material without a program, or with no mesh, draws nothing.
    commands.DrawMesh(PointMesh({0, 0, 0}), Matrix4x4::identity, std::make_shared<Platform::Material>("plain"));
    commands.DrawMesh(nullptr, Matrix4x4::identity, material);
    EXPECT_TRUE(recorder.seen.empty()) << "recording runs nothing";

    // Set after recording on purpose: the list refers to the material itself, and the draws must
    // pick up 200.
    material->SetFloat(valueId, 200.0f);
    Platform::Graphics::ExecuteCommandBuffer(commands);
    // Four draws were recorded but two have both a mesh and a program. The assertion stops the
    // test before seen[1] could be read out of range.
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0].firstVertex, Platform::Vector3(0.5f, -0.5f, 0));
    EXPECT_EQ(recorder.seen[0].pass, 2);
    EXPECT_EQ(recorder.seen[1].firstVertex, Platform::Vector3(0.0f, 0.5f, 0)) << "projection × view × matrix";
    EXPECT_EQ(recorder.seen[1].pass, -1);
    EXPECT_EQ(target->GetPixel(12, 4).r, 200) << "the material as it is when the list runs";
    // The second point (0, 0.5) lands on x = 1 * 0.5 * 16 = 8 and y = 1.5 * 0.5 * 16 = 12.
    EXPECT_EQ(target->GetPixel(8, 12).r, 200);

    // Without a target nothing is drawn.
    CommandBuffer untargeted;
    untargeted.DrawMesh(PointMesh({0, 0, 0}), Matrix4x4::identity, material);
    Platform::Graphics::ExecuteCommandBuffer(untargeted);
    // The count stays at two: without a target the program is not even called, so it never gets to
    // use draw.target.
    EXPECT_EQ(recorder.seen.size(), 2u);
}

TEST_F(CommandListTest, PicturesLoadByResourcePathAndTargetsWriteAsPng) {
    Platform::Texture2D picture(2, 1);
    picture.SetPixel(0, 0, Color32(10, 20, 30, 255));
    picture.SetPixel(1, 0, Color32(200, 100, 50, 128));
    // PNG is lossless, so the exact bytes, the half-transparent alpha of 128 included, can be
    // compared after loading.
    Platform::Resources::RegisterBytes("Tests/Picture", picture.EncodeToPNG());
    Platform::Resources::RegisterBytes("Tests/NotAPicture", {1, 2, 3});
    auto loaded = Platform::Texture2D::LoadResource("Tests/Picture");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 2);
    EXPECT_EQ(loaded->GetPixel(1, 0), Color32(200, 100, 50, 128));
    // Bytes that are no picture and a path that is not registered both give null, so a caller has
    // one check to make.
    EXPECT_FALSE(Platform::Texture2D::LoadResource("Tests/NotAPicture"));
    EXPECT_FALSE(Platform::Texture2D::LoadResource("Tests/Missing"));

    // An R8 mask reads back as grey.
    RenderTexture mask(3, 2, 0, RenderTextureFormat::R8);
    mask.Clear(Color(0, 0, 0, 1));
    mask.SetPixel(2, 1, Color32(180, 0, 0, 255));
    // The size given here does not matter: LoadImage replaces it with that of the picture.
    Platform::Texture2D back(0, 0);
    ASSERT_TRUE(back.LoadImage(mask.EncodeToPNG()));
    EXPECT_EQ(back.Width(), 3);
    // The encoder repeats red in all three colour channels, so 180 comes back as (180, 180, 180)
    // and not as pure red.
    EXPECT_EQ(back.GetPixel(2, 1), Color32(180, 180, 180, 255));
    EXPECT_EQ(back.GetPixel(0, 0), Color32(0, 0, 0, 255));
}

}  // namespace
