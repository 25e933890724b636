/*
 * Turns touches and taps on a wall tile into paint in one mask texture that the overlays share. A
 * touch passes through UsableBox to the wall's brush, which answers with stamp positions and the
 * indices of finished tiles; Apply draws the stamps, then fills and reports those tiles. A tap
 * skips the stamps and goes through CompleteTile to the same fill and report. The mask, materials,
 * brush picture and paint effect live in one static Shared, filled lazily, so a colour set for one
 * draw stays on the material until the next one sets it. RegisterShaders has to run before the
 * first draw, because the materials are built once and kept.
 */
#include "gameplay/customisation/WallBrushTile.h"

#include <optional>
#include <string>

#include "decor/RedecorLibrary.h"
#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/level/FXManager.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorWall.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/PaintShaders.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/kit/Vfx.h"

namespace Game {

namespace {

constexpr int PaintTexSize = WallPaintMask::TextureSize;
constexpr int RoundBrushSize = 64;
constexpr float BlobsAlpha = 0.27f;

/// What every overlay shares for the life of the process (the mask is never released).
struct Shared {
    std::shared_ptr<Platform::RenderTexture> mask;
    // Set at the first read, whether it succeeds or not, so a bad picture is loaded and logged
    // once.
    bool brushRead = false;
    std::shared_ptr<const Platform::Texture2D> brush;
    std::shared_ptr<Platform::Material> brushMaterial, solidColorMaterial;
    std::shared_ptr<Platform::Mesh> brushQuad;
    Platform::ObjectRef<Wendax::UI::Vfx> paintVfx;
    // The box whose colour the effect wears now; it is only compared by address, to skip
    // recolouring.
    Platform::ObjectRef<MaterialBox> paintVfxBox;
};

// The registered lambda puts an empty Shared back. Each getter tests its own field, so whatever
// was dropped is made again on the next use.
Shared& TheShared() {
    static Shared shared;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Gameplay, [] { shared = {}; });
    return shared;
}

int ColorId() {
    static const int id = Platform::Material::PropertyToID("_Color");
    return id;
}

// Does not return null: with an unregistered shader the material is built from the path alone, so
// callers can set colours and textures without a check.
std::shared_ptr<Platform::Material> MaterialOf(const char* path) {
    auto shader = Platform::Shader::Find(path);
    if (!shader) {
        Platform::Console::LogError(std::string("The shader '") + path + "' is not registered: the paint mask is not drawn by it.");
        return std::make_shared<Platform::Material>(path);
    }
    return std::make_shared<Platform::Material>(shader);
}

/// The materials and the stamp quad, made on the first draw.
Shared& Drawing() {
    auto& shared = TheShared();
    // The brush material stands for all three objects: they are made together here, so one test is
    // enough.
    if (!shared.brushMaterial) {
        shared.brushMaterial = MaterialOf(WallBrushTile::BrushShaderPath);
        shared.brushMaterial->SetMainTexture(WallBrushTile::BrushTexture());
        shared.solidColorMaterial = MaterialOf(WallBrushTile::SolidColorShaderPath);
        // One cell: 1024 / PaintTexSize × 0.1 mask units.
        const float side = static_cast<float>(1024) / static_cast<float>(PaintTexSize) * WallBrushTile::CellQuadSize;
        // With a 1024 texture the side is 1024 / 1024 × 0.1 = 0.1. The mask spans 2 units, so a
        // stamp is 0.1 / 2 × 1024 = 51.2 pixels wide, about one cell.
        shared.brushQuad = Utils::GenerateQuad(side, side, Platform::Color::white);
    }
    return shared;
}

// A box without a paint material counts as white.
Platform::Color PaintOf(const MaterialBox& box) {
    return box.PaintColorMaterial ? box.PaintColorMaterial->GetColor(ColorId()) : Platform::Color::white;
}

}  // namespace

// --- the shared mask ---

const std::shared_ptr<Platform::RenderTexture>& WallBrushTile::PaintTexture() {
    auto& shared = TheShared();
    if (!shared.mask) {
        shared.mask = std::make_shared<Platform::RenderTexture>(PaintTexSize, PaintTexSize, 0, Platform::RenderTextureFormat::ARGB32);
        shared.mask->name = "WallPaintMask";
        shared.mask->Create();
        // Starts at alpha 0, the same state ClearPaintTexture restores and a wallpaper fill leaves
        // behind.
        shared.mask->Fill(Platform::Color32(0, 0, 0, 0));
        // Bound globally as well as in each overlay's property block, so a shader reading the
        // property without a block gets the same mask.
        Platform::Shader::SetGlobalTexture(Platform::Shader::PropertyToID(MaskTextureProperty), shared.mask);
    }
    return shared.mask;
}

// Wipes the cells of every tile at once but leaves the tiles' completed state alone;
// DrawCompletedQuad can fill a finished cell again from that state.
void WallBrushTile::ClearPaintTexture() {
    Platform::CommandBuffer commands;
    commands.name = "ClearPaintTexture";
    commands.SetRenderTarget(PaintTexture());
    commands.ClearRenderTarget(true, true, Platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    Platform::Graphics::ExecuteCommandBuffer(commands);
}

std::shared_ptr<const Platform::Texture2D> WallBrushTile::BrushTexture() {
    auto& shared = TheShared();
    if (shared.brushRead) return shared.brush;
    // Raised before the load, so the early return above also holds after a failure.
    shared.brushRead = true;
    shared.brush = Platform::Texture2D::LoadResource(BrushTexturePath);
    if (!shared.brush || shared.brush->Width() < 1 || shared.brush->Height() < 1) {
        Platform::Console::LogError(std::string("The brush picture '") + BrushTexturePath +
                                    "' is missing or is no PNG image: the walls are painted with a round brush.");
        shared.brush = Platform::PaintShaders::RoundBrush(RoundBrushSize);
    }
    return shared.brush;
}

void WallBrushTile::RegisterShaders() {
    Platform::Shader::Register(BrushShaderPath, Platform::PaintShaders::BlendTintedBrush);
    Platform::Shader::Register(SolidColorShaderPath, Platform::PaintShaders::FillSolidColor);
}

void WallBrushTile::DrawToMask(const std::function<void(Platform::CommandBuffer&)>& record, const Platform::Color* paint) {
    auto& shared = Drawing();
    // Without a paint both materials keep the colour of the last call that set one.
    if (paint) {
        shared.brushMaterial->SetColor(ColorId(), *paint);
        shared.solidColorMaterial->SetColor(ColorId(), *paint);
    }
    Platform::CommandBuffer commands;
    commands.name = "DrawToPaintTexture";
    commands.SetRenderTarget(PaintTexture());
    // With identity matrices, positions in the recorded draws are mask coordinates directly, −1 to
    // 1 on both axes.
    commands.SetViewProjectionMatrices(Platform::Matrix4x4::identity, Platform::Matrix4x4::identity);
    // Runs before this function returns, so the callback may capture the caller's locals by
    // reference.
    record(commands);
    Platform::Graphics::ExecuteCommandBuffer(commands);
}

// Only adds a draw: target, matrices and paint colour must be set already, as DrawToMask does
// before it calls `record`.
void WallBrushTile::RecordStamp(Platform::CommandBuffer& commands, Platform::Vector2 p) {
    auto& shared = Drawing();
    // Stamps of one move can lie 0.01 apart while each is 0.1 wide; the random turn keeps the
    // overlapping copies from lining up.
    const auto degrees = static_cast<float>(Tovik::Random::Range(0, 360));
    commands.DrawMesh(shared.brushQuad, Platform::Matrix4x4::TRS({p.x, p.y, 0.0f}, Platform::Quaternion::Euler(0.0f, 0.0f, degrees), {1.0f, 1.0f, 1.0f}),
                      shared.brushMaterial);
}

// Borrows the shared solid-colour material, so its colour is changed for this one fill. It runs
// its own command buffer and must not be called from inside a DrawToMask callback that relies on
// that colour.
void WallBrushTile::FillCell(const WallPaintMask::Cell& cell, Platform::Color color, const Platform::Color* paint) {
    auto& shared = Drawing();
    shared.solidColorMaterial->SetColor(ColorId(), color);
    // Local (0, 0) is the middle of the cell. For column 3, row 2 the texture coordinate is
    // (0.175, 0.125), which gives mask position (−0.65, −0.75).
    const auto centre = cell.MaskPosition({0.0f, 0.0f});
    auto quad = Utils::GenerateQuad(CellQuadSize, CellQuadSize, Platform::Color::white);
    Platform::CommandBuffer commands;
    commands.name = "FillWallTileCell";
    commands.SetRenderTarget(PaintTexture());
    commands.SetViewProjectionMatrices(Platform::Matrix4x4::identity, Platform::Matrix4x4::identity);
    commands.DrawMesh(quad, Platform::Matrix4x4::TRS({centre.x, centre.y, 0.0f}, Platform::Quaternion::identity, {1.0f, 1.0f, 1.0f}),
                      shared.solidColorMaterial);
    Platform::Graphics::ExecuteCommandBuffer(commands);
    // Put back only after the commands have run, so the fill gets `color` at whatever point the
    // material is read.
    if (paint) shared.solidColorMaterial->SetColor(ColorId(), *paint);
}

// --- the tile ---

void WallBrushTile::Init(RedecorWall& wall, std::int32_t index, WallPaintMask::Cell cell, StateHandler onStateChanged) {
    _wall = &wall;
    _index = index;
    _cell = cell;
    _onStateChanged = std::move(onStateChanged);
    const auto& mask = PaintTexture();
    if (auto* renderer = GetComponent<Platform::MeshRenderer>()) {
        Platform::MaterialPropertyBlock block;
        // The present block is read first, so that writing it back keeps the renderer's other
        // overrides.
        renderer->GetPropertyBlock(block);
        block.SetTexture(Platform::Material::PropertyToID(MaskTextureProperty), mask);
        renderer->SetPropertyBlock(block);
    }
    const auto bl = cell.BottomLeft(), tr = cell.TopRight();
    auto quad = Utils::GenerateQuad(1.0f, 1.0f, Platform::Color::white);
    // The corners go bottom left, top left, top right, bottom right, and must follow the vertex
    // order of GenerateQuad. Every tile needs its own mesh, since the cell is stored in these
    // coordinates: column 3, row 2 spans (0.15, 0.10) to (0.20, 0.15).
    quad->SetUv({bl, {bl.x, tr.y}, tr, {tr.x, bl.y}});
    if (auto* filter = GetComponent<Platform::MeshFilter>()) filter->SetSharedMesh(quad);
}

// The wear is kept by the wall's brush and the threshold comes from its current settings; nothing
// is cached here. False before Init.
bool WallBrushTile::CheckpointsIsDone() const {
    if (!_wall) return false;
    const auto& brush = _wall->Brush();
    return brush.TileAt(static_cast<std::size_t>(_index)).checkpoints.IsDone(brush.GetSettings().checkpoints);
}

// Drops the depth: on the unit quad x and y run from −0.5 to 0.5, the range the cell and brush
// geometry expects.
Platform::Vector2 WallBrushTile::LocalOf(Platform::Vector3 worldPoint) const {
    const auto local = GetTransform().InverseTransformPoint(worldPoint);
    return {local.x, local.y};
}

Platform::Vector2 WallBrushTile::MaskPositionOf(Platform::Vector3 worldPoint) const { return _cell.MaskPosition(LocalOf(worldPoint)); }

MaterialBox* WallBrushTile::UsableBox(bool wallpaperToo) const {
    auto* box = _wall ? _wall->SelectedBox() : nullptr;
    if (!box || box->CapacityOnFinger < 1 || (!wallpaperToo && box->IsWallpaperBox())) return nullptr;
    return box;
}

// Leaves out the units on the finger, so an empty paint box still receives the touch and UsableBox
// then turns it into nothing.
bool WallBrushTile::CanBeTouched() const {
    auto* box = _wall ? _wall->SelectedBox() : nullptr;
    return GetGameObject().ActiveInHierarchy() && box && !box->IsWallpaperBox();
}

// The wallpaper counterpart of CanBeTouched: a selected box allows either touches or clicks, not
// both.
bool WallBrushTile::CanBeClicked() const {
    auto* box = _wall ? _wall->SelectedBox() : nullptr;
    return GetGameObject().ActiveInHierarchy() && box && box->IsWallpaperBox();
}

// Does not look at the units on the finger; OnClick checks them before it calls this.
void WallBrushTile::CompleteTile(bool raiseEvent) {
    auto* box = _wall ? _wall->SelectedBox() : nullptr;
    if (box) CompleteTile(box->PaintColorMaterial, box->LibraryObject.get(), raiseEvent);
}

void WallBrushTile::CompleteTile(std::shared_ptr<Platform::Material> material, const RedecorLibraryObject* object, bool raiseEvent) {
    // The brush decides first and records the completion; when it answers false, neither the
    // stored state nor the mask changes.
    if (!_wall || !_wall->Brush().Complete(static_cast<std::size_t>(_index), object)) return;
    Completed(std::move(material), object, raiseEvent);
}

// Apply calls this directly for tiles the brush has finished itself. Going through CompleteTile
// would ask the brush to complete them again, and a false answer would skip the fill.
void WallBrushTile::Completed(std::shared_ptr<Platform::Material> material, const RedecorLibraryObject* object, bool raiseEvent) {
    _completedTileMaterial = std::move(material);
    // Not owned: the object has to live as long as the tile may redraw or report it.
    _completedLibObject = object;
    // Comes after both fields are stored, because the fill reads its colour from them.
    DrawCompletedQuad();
    auto* box = _wall ? _wall->SelectedBox() : nullptr;
    if (raiseEvent && box && _onStateChanged) _onStateChanged(*this, box);
}

void WallBrushTile::DrawCompletedQuad() {
    if (!_completedLibObject || !_completedTileMaterial) return;
    auto* box = _wall ? _wall->SelectedBox() : nullptr;
    // The selected box's paint is passed along so the solid-colour material returns to it after
    // the fill, which may use another colour when the tile was completed with a different
    // material.
    const auto paint = box ? std::optional<Platform::Color>(PaintOf(*box)) : std::nullopt;
    const Platform::Color color =
        _completedLibObject->IsWallpaper() ? Platform::Color(0.0f, 0.0f, 0.0f, 0.0f) : _completedTileMaterial->GetColor(ColorId());
    FillCell(_cell, color, paint ? &*paint : nullptr);
}

// Stamps go first and fills second, so a tile finished by this touch ends in one even colour
// instead of showing brush marks.
void WallBrushTile::Apply(const std::vector<Platform::Vector2>& stamps, const std::vector<std::size_t>& completed, MaterialBox& box) {
    const auto paint = PaintOf(box);
    if (!stamps.empty())
        DrawToMask(
            [&](Platform::CommandBuffer& commands) {
                for (const auto p : stamps) RecordStamp(commands, p);
            },
            &paint);
    // The indices may name neighbours the touch reached, so each fill is done by the tile
    // concerned; an index without a paint tile is skipped.
    for (const auto index : completed)
        if (auto* tile = _wall->PaintTileAt(index)) tile->Completed(box.PaintColorMaterial, box.LibraryObject.get(), true);
}

void WallBrushTile::OnTouchStart(Platform::Vector2 /*screenPos*/, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) {
    auto* box = UsableBox(false);
    if (!box) return;
    const auto result = _wall->Brush().TouchStart(static_cast<std::size_t>(_index), LocalOf(hitPoint), box->LibraryObject.get());
    Apply(result.stamps, result.completed, *box);
    PlayPaintEffect(hitPoint, hitNormal, *box, true);
}

void WallBrushTile::OnTouchMove(Platform::Vector2 /*screenPos*/, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) {
    auto* box = UsableBox(false);
    if (!box) return;
    // Comes before the brush is asked, so the effect follows the finger even on moves too short to
    // leave a stamp.
    PlayPaintEffect(hitPoint, hitNormal, *box, false);
    const auto result = _wall->Brush().TouchMove(static_cast<std::size_t>(_index), LocalOf(hitPoint), box->LibraryObject.get());
    Apply(result.stamps, result.completed, *box);
}

void WallBrushTile::OnClick(Platform::Vector2 /*screenPos*/, Platform::Vector3 /*hitPoint*/) {
    // Wallpaper is let through here, unlike in the touch handlers.
    if (UsableBox(true)) CompleteTile(true);
}

void WallBrushTile::PlayPaintEffect(Platform::Vector3 hitPoint, Platform::Vector3 hitNormal, MaterialBox& box, bool start) {
    auto& shared = TheShared();
    // Fetched only when a touch starts; moves reuse that effect, and do nothing if none was found.
    if (start) {
        auto* fx = FXManager::Instance();
        shared.paintVfx = fx ? fx->GetEffect(FXType::Paint) : nullptr;
    }
    auto* effect = shared.paintVfx.Get();
    if (!effect) return;
    auto& at = effect->GetTransform();
    at.SetPosition(hitPoint);
    // Two orientations only, chosen by the sign of the normal's x.
    at.SetEulerAngles(hitNormal.x < 0.0f ? Platform::Vector3{0.0f, 0.0f, 90.0f} : Platform::Vector3{0.0f, -90.0f, 90.0f});
    // Recolours only when the box changes, so the material copy below is not made on every move.
    if (shared.paintVfxBox.Get() != &box) {
        shared.paintVfxBox = &box;
        const auto paint = PaintOf(box);
        if (auto* dots = effect->GetGameObject().Find("Dots"))
            if (auto* system = dots->GetComponent<Platform::ParticleSystem>()) system->StartColor = paint;
        if (auto* blobs = effect->GetGameObject().Find("Blobs")) {
            if (auto* system = blobs->GetComponent<Platform::ParticleSystem>())
                system->StartColor = Platform::Color(paint.r, paint.g, paint.b, BlobsAlpha);
            // The material is copied before tinting, as other renderers may share the original. It
            // takes the full paint, while the particles' start colour has the paint's alpha
            // replaced by BlobsAlpha.
            if (auto* renderer = blobs->GetComponent<Platform::Renderer>()) {
                auto material = renderer->SharedMaterial() ? std::make_shared<Platform::Material>(*renderer->SharedMaterial())
                                                           : std::make_shared<Platform::Material>("Blobs");
                material->SetColor(ColorId(), paint);
                renderer->SetSharedMaterial(std::move(material));
            }
        }
    }
    // Moves only reposition the effect that is already playing.
    if (start) effect->Play();
}

}  // namespace Game
