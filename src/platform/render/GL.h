#pragma once
// Immediate-mode drawing: triangles given vertex by vertex, drawn over a camera's picture after
// it rendered, and recorded.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace Platform {

struct CameraView;
class Material;
class RenderTexture;

struct ImmediateVertex {
    Vector3 position;
    Color color;
};

/// One Begin ... End: what it was drawn with and the vertices as given (before the matrix).
struct ImmediateDraw {
    /// The object hash of the material whose pass was set, and that pass; 0 and -1 without one.
    std::int32_t materialHash = 0;
    int pass = -1;
    /// The material's "_Color" (white when unset), multiplied into every vertex colour.
    Color tint = Color::white;
    /// The model matrix in effect at End.
    Matrix4x4 matrix = Matrix4x4::identity;
    std::vector<ImmediateVertex> vertices;
};

/// Main thread. Vertices are in world space through the model matrix (identity unless changed);
/// inside a camera's render they are drawn by the renderer over what the camera drew (the CPU
/// renderer: each triangle in its first vertex's colour times the tint, blended by its alpha, no
/// depth test); outside one they are only recorded. The record holds the draws since the last
/// camera render began, and reuses its storage from one render to the next.
class GL {
public:
    static constexpr int TRIANGLES = 4;

    /// Saves the model matrix; PopMatrix puts the last saved one back (InvalidOperationException
    /// "The matrix stack is empty." without one).
    static void PushMatrix();
    static void PopMatrix();
    static void LoadIdentity();
    /// The model matrix becomes model × matrix.
    static void MultMatrix(const Matrix4x4& matrix);
    static const Matrix4x4& ModelMatrix();
    static std::size_t MatrixStackDepth();

    /// Starts a list of triangles (mode TRIANGLES; ArgumentException for another mode, or
    /// InvalidOperationException when a list is already open).
    static void Begin(int mode);
    /// The colour of the vertices that follow (white at each Begin).
    static void Color(Platform::Color color);
    static void Vertex(Vector3 position);
    static void Vertex3(float x, float y, float z) { Vertex({x, y, z}); }
    /// Ends the list: records it and, inside a camera's render, draws its whole triangles.
    /// InvalidOperationException without a Begin.
    static void End();

    static std::span<const ImmediateDraw> Recorded();
    static void ClearRecorded();

    /// Called by Camera::Render around telling its render listeners: the draws then go over
    /// the camera's target (null: the screen, which headless draws nowhere).
    static void BeginCameraDrawing(const CameraView& view, RenderTexture* target);
    static void EndCameraDrawing();

private:
    friend class Material;
    static void SetPass(const Material& material, int pass);
};

}  // namespace Platform
