/*
 * Collects triangle lists between Begin and End in one shared state and, while a camera view is
 * set, hands each finished list to the renderer. Begin copies the current material values into a
 * draw, Vertex appends to it, and End stamps the matrix and sends it on. BeginCameraDrawing
 * empties the record first, while EndCameraDrawing leaves it readable.
 */
#include "platform/render/GL.h"

#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"

namespace Platform {

namespace {

struct ImmediateState {
    Matrix4x4 model = Matrix4x4::identity;
    std::vector<Matrix4x4> stack;
    std::int32_t materialHash = 0;
    int pass = -1;
    Platform::Color tint = Platform::Color::white;
    Platform::Color color = Platform::Color::white;
    bool open = false;
    /// The draws recorded; only the first `used` count, the rest keep their storage.
    std::vector<ImmediateDraw> draws;
    std::size_t used = 0;
    std::optional<CameraView> view;
    // Not owned; it is held only between BeginCameraDrawing and EndCameraDrawing.
    RenderTexture* target = nullptr;

    // Needs used above 0. An open list guarantees that, so callers check open or have just raised
    // used.
    ImmediateDraw& Current() { return draws[used - 1]; }
};

ImmediateState& State() {
    static ImmediateState state;
    // Registered once, on first use. The reset replaces everything, including the matrix stack, an
    // open list and the kept storage.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { state = {}; });
    return state;
}

}  // namespace

void GL::PushMatrix() { State().stack.push_back(State().model); }

void GL::PopMatrix() {
    auto& s = State();
    if (s.stack.empty()) throw InvalidOperationException("The matrix stack is empty.");
    s.model = s.stack.back();
    s.stack.pop_back();
}

void GL::LoadIdentity() { State().model = Matrix4x4::identity; }

void GL::MultMatrix(const Matrix4x4& matrix) { State().model = State().model * matrix; }

const Matrix4x4& GL::ModelMatrix() { return State().model; }

std::size_t GL::MatrixStackDepth() { return State().stack.size(); }

// Affects lists begun afterwards; one already open keeps the values Begin copied.
void GL::SetPass(const Material& material, int pass) {
    auto& s = State();
    static const int colorId = Material::PropertyToID("_Color");
    s.materialHash = material.GetHashCode();
    s.pass = pass;
    s.tint = material.HasColor(colorId) ? material.GetColor(colorId) : Platform::Color::white;
}

void GL::Begin(int mode) {
    auto& s = State();
    if (mode != TRIANGLES) throw ArgumentException("Only triangle lists are drawn.", "mode");
    if (s.open) throw InvalidOperationException("GL.Begin without GL.End.");
    s.open = true;
    s.color = Platform::Color::white;
    // Grows only when every slot is in use. A reused slot still holds its old draw, so the fields
    // are overwritten and clearing the vertices keeps their capacity.
    if (s.used == s.draws.size()) s.draws.emplace_back();
    ++s.used;
    auto& draw = s.Current();
    draw.materialHash = s.materialHash;
    draw.pass = s.pass;
    draw.tint = s.tint;
    draw.vertices.clear();
}

void GL::Color(Platform::Color color) { State().color = color; }

void GL::Vertex(Vector3 position) {
    auto& s = State();
    if (!s.open) return;  // as the engine, a vertex outside a list is dropped
    s.Current().vertices.push_back({position, s.color});
}

void GL::End() {
    auto& s = State();
    if (!s.open) throw InvalidOperationException("GL.End without GL.Begin.");
    s.open = false;
    auto& draw = s.Current();
    // Taken here, so a matrix change between Begin and End applies to the vertices already given
    // too.
    draw.matrix = s.model;
    if (s.view) Graphics::Renderer().DrawImmediate(*s.view, s.target, draw);
}

// The span points into the state's own storage: a later Begin may move it, and clearing lets its
// slots be overwritten.
std::span<const ImmediateDraw> GL::Recorded() {
    auto& s = State();
    return {s.draws.data(), s.used};
}

// Closes an open list as well, since no current draw remains; the matrices and the material stay
// as they were.
void GL::ClearRecorded() {
    auto& s = State();
    s.used = 0;
    s.open = false;
}

void GL::BeginCameraDrawing(const CameraView& view, RenderTexture* target) {
    auto& s = State();
    ClearRecorded();
    s.view = view;
    s.target = target;
}

void GL::EndCameraDrawing() {
    auto& s = State();
    s.view.reset();
    s.target = nullptr;
    s.open = false;
}

}  // namespace Platform
