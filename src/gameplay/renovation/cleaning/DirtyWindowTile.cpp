/*
 * Turns touches on one dirt tile into brush stamps and decides when the tile is clean. Init gives
 * the tile its piece of the sheet, and a touch point then travels from world to tile space, to
 * texture UV, to the mask's -1..1 drawing space. Each stamp goes to the window's mask and also to
 * the tile's checkpoints, and it is the checkpoints, not the mask's pixels, that decide
 * completion. A finished tile fades out, deactivates itself and then calls the window's handler.
 * The sheet code at the top cuts a texture into pieces and deals them out at random.
 */
#include "gameplay/renovation/cleaning/DirtyWindowTile.h"

#include <algorithm>

#include "economy/Utils.h"
#include "framework/Random.h"
#include "gameplay/renovation/cleaning/CleaningEdit.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "platform/core/ProcessState.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/RecycleSettings.h"

namespace Game {

namespace {

struct ShaderIds {
    int maskTex = Platform::Material::PropertyToID("_MaskTex");
    int maxAlpha = Platform::Material::PropertyToID("_MaxAlpha");
    int windowTileBL = Platform::Material::PropertyToID("_windowTileBL");
    int windowTileTR = Platform::Material::PropertyToID("_windowTileTR");
    int cleanBrushSize = Platform::Material::PropertyToID("_cleanBrushSize");
};

const ShaderIds& Ids() {
    static const ShaderIds ids;
    return ids;
}

// One position shared by all tiles, created on first use. The registration's callback sets it back
// to zero along with the other gameplay state.
Platform::Vector2& LastBrush() {
    static Platform::Vector2 position;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Gameplay, [] { position = {}; });
    return position;
}

}  // namespace

// --- the sheet ---

void DirtyWindowTexture::RebuildTiles() {
    tiles.clear();
    // Zero or negative sizes leave the sheet empty and keep the divisions below valid.
    if (tileWidth <= 0.0f || tileHeight <= 0.0f) return;
    // Fractions are cut off. A width of 0.3 gives 3 columns; with margin and padding of 0.02 their
    // left edges are 0.02, 0.34 and 0.66.
    const int columns = static_cast<int>(1.0f / tileWidth), rows = static_cast<int>(1.0f / tileHeight);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const Platform::Vector2 bl{marginX + static_cast<float>(i) * (tileWidth + paddingX), marginY + static_cast<float>(j) * (tileHeight + paddingY)};
            tiles.push_back({bl, bl + Platform::Vector2(tileWidth, tileHeight)});
        }
}

std::optional<DirtyWindowTexture::Tile> DirtyWindowTexture::GetRandomTile() {
    if (tiles.empty()) return std::nullopt;
    // Drops indices left from a longer tile list, which would read past the end below.
    std::erase_if(possibleTiles, [&](std::int32_t index) { return index < 0 || index >= static_cast<std::int32_t>(tiles.size()); });
    // Pieces are dealt without repeats until the pool runs out, then it is refilled. From a full
    // pool of 4, the first four draws differ and the fifth may be any piece.
    if (possibleTiles.empty())
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(tiles.size()); ++i) possibleTiles.push_back(i);
    const auto pick = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(possibleTiles.size())));
    const auto index = possibleTiles[pick];
    possibleTiles.erase(possibleTiles.begin() + static_cast<std::ptrdiff_t>(pick));
    return tiles[static_cast<std::size_t>(index)];
}

std::shared_ptr<Platform::Material> DirtyWindowTexture::GetMaterial() const {
    const auto* renderer = GetComponent<Platform::Renderer>();
    // The shared material itself, so tiles differ only through their property blocks.
    return renderer ? renderer->SharedMaterial() : nullptr;
}

// --- the tile ---

void DirtyWindowTile::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_wallShelf); }

Platform::MeshFilter* DirtyWindowTile::MeshFilter() const {
    if (!_meshFilter) _meshFilter = GetComponent<Platform::MeshFilter>();
    return _meshFilter.Get();
}

Platform::MeshRenderer* DirtyWindowTile::MeshRenderer() const {
    if (!_meshRenderer) _meshRenderer = GetComponent<Platform::MeshRenderer>();
    return _meshRenderer.Get();
}

Platform::Collider* DirtyWindowTile::Collider() const {
    if (!_collider) _collider = GetComponent<Platform::Collider>();
    return _collider.Get();
}

Platform::Vector2 DirtyWindowTile::LastBrushPosition() { return LastBrush(); }

void DirtyWindowTile::Init(DirtyWindow& window, std::int32_t tileIndex, Platform::Vector2 uvBL, Platform::Vector2 uvTR,
                           CompletedHandler onCompleted) {
    _tileIndex = tileIndex;
    _window = &window;
    _uvBL = uvBL;
    _uvTR = uvTR;
    // The UV fields must be set before the corner calculation further down, which reads them.
    _uvSize = uvTR - uvBL;
    _onCompleted = std::move(onCompleted);
    _finalizing = false;
    if (auto* renderer = MeshRenderer()) {
        // Without a sheet material the tile keeps the one it already has.
        if (window.TilesMaterial()) renderer->SetSharedMaterial(window.TilesMaterial());
        Platform::MaterialPropertyBlock block;
        // The existing block is read first so that its other properties survive the write.
        renderer->GetPropertyBlock(block);
        block.SetTexture(Ids().maskTex, window.CleanTexture());
        block.SetFloat(Ids().maxAlpha, 1.0f);
        renderer->SetPropertyBlock(block);
    }
    // Each tile needs its own quad because its UVs differ. The corners go bottom left, top left,
    // top right, bottom right.
    auto quad = Utils::GenerateQuad(1.0f, 1.0f, Platform::Color::white);
    quad->SetUv({uvBL, {uvBL.x, uvTR.y}, uvTR, {uvTR.x, uvBL.y}});
    quad->SetNormals(std::vector<Platform::Vector3>(4, Platform::Vector3(0.0f, 0.0f, -1.0f)));
    if (auto* filter = MeshFilter()) filter->SetSharedMesh(quad);
    _checkpoints = {};
    _checkpoints.Rebuild(uvBL, uvTR, CheckpointColumns, CheckpointRows);
    // The tile's corners in drawing space, computed once for clipping every stamp. A piece from
    // (0.25, 0.5) to (0.5, 0.75) gives (-0.5, 0) and (0, 0.5).
    _quadBL = GetTexturePosByLocalPos({-0.5f, -0.5f});
    _quadTR = GetTexturePosByLocalPos({0.5f, 0.5f});
    if (auto* shelf = _wallShelf.Get()) shelf->GetGameObject().SetActive(false);
}

Platform::Vector2 DirtyWindowTile::GetTexturePosByLocalPos(Platform::Vector2 localPos) const {
    // Local positions run from -0.5 to 0.5 across the tile. For a piece from (0.25, 0.5) to (0.5,
    // 0.75), the centre (0, 0) becomes UV (0.375, 0.625) and then (-0.25, 0.25) in drawing space.
    const Platform::Vector2 uv{_uvBL.x + (localPos.x + 0.5f) * _uvSize.x, _uvBL.y + (localPos.y + 0.5f) * _uvSize.y};
    return uv * 2.0f - Platform::Vector2(1.0f, 1.0f);
}

Platform::Vector2 DirtyWindowTile::GetBrushCenterPosition(Platform::Vector3 touchWorldPoint) const {
    const auto local = GetTransform().InverseTransformPoint(touchWorldPoint);
    // Depth is dropped: only the place on the tile's plane matters.
    return GetTexturePosByLocalPos({local.x, local.y});
}

Platform::Vector2 DirtyWindowTile::LocalPosByUV(Platform::Vector2 uv) const {
    // Inverse of the UV step in GetTexturePosByLocalPos; the piece must have a non-zero width and
    // height.
    return {(uv.x - _uvBL.x) / _uvSize.x - 0.5f, (uv.y - _uvBL.y) / _uvSize.y - 0.5f};
}

void DirtyWindowTile::UpdateCheckpoints(Platform::Vector2 uv) {
    // The argument is a drawing-space position from -1 to 1, despite its name, and is brought back
    // to 0..1 here.
    const Platform::Vector2 texture = (uv + Platform::Vector2(1.0f, 1.0f)) * 0.5f;
    // A quarter, because halving converts the size to texture units and halving again gives the
    // radius. Size 0.4 is 0.2 of the texture wide, so the reach is 0.1.
    _checkpoints.UpdateCheckpoints(texture, CleaningEdit::Settings().DirtyWindowCleanBrushSize * 0.25f);
}

// --- rubbing ---

void DirtyWindowTile::Stamp(Platform::Vector3 hitPoint) {
    const auto b = GetBrushCenterPosition(hitPoint);
    LastBrush() = b;
    const float size = CleaningEdit::Settings().DirtyWindowCleanBrushSize;
    // Capturing by reference is fine here, since the window runs the step before returning.
    if (_window)
        _window->DrawToCleanTexture([&](Platform::CommandBuffer& commands, const std::shared_ptr<Platform::Material>& brush,
                                        const std::shared_ptr<Platform::Mesh>& quad) {
            if (brush) {
                // The clip corners are relative to the brush centre, so they change with every
                // stamp. They keep a brush overlapping the tile's edge from wiping the
                // neighbouring piece of the mask.
                const auto bl = _quadBL - b, tr = _quadTR - b;
                brush->SetVector(Ids().windowTileBL, {bl.x, bl.y, 0.0f, 0.0f});
                brush->SetVector(Ids().windowTileTR, {tr.x, tr.y, 0.0f, 0.0f});
                brush->SetFloat(Ids().cleanBrushSize, size);
            }
            commands.DrawMesh(quad, Platform::Matrix4x4::TRS({b.x, b.y, 0.0f}, Platform::Quaternion::identity, {1.0f, 1.0f, 1.0f}), brush);
        });
    UpdateCheckpoints(b);
}

void DirtyWindowTile::OnTouchStart(Platform::Vector2 /*screenPos*/, Platform::Vector3 hitPoint, Platform::Vector3 /*hitNormal*/) {
    Stamp(hitPoint);
    CompleteIfNeeded();
}

void DirtyWindowTile::OnTouchMove(Platform::Vector2 /*screenPos*/, Platform::Vector3 hitPoint, Platform::Vector3 /*hitNormal*/) {
    Stamp(hitPoint);
    CompleteIfNeeded();
}

void DirtyWindowTile::OnTouchStop() {}

// --- completion ---

void DirtyWindowTile::Complete(bool callCompletedEvent) {
    // Marked done first, so IsCompleted also holds for tiles finished by a load or a skip without
    // rubbing.
    _checkpoints.Done();
    // Deactivated before the handler runs, so the window's reaction sees the tile already gone.
    GetGameObject().SetActive(false);
    if (callCompletedEvent && _onCompleted) _onCompleted(*this);
}

void DirtyWindowTile::CompleteIfNeeded() {
    // Touch moves keep arriving during the fade; `_finalizing` stops each of them from starting
    // another one.
    if (IsCompleted() && GetGameObject().ActiveInHierarchy() && Enabled() && !_finalizing) AutoFinishCleaning();
}

void DirtyWindowTile::AutoFinishCleaning() {
    _finalizing = true;
    // The tween may outlive the tile, so its callbacks go through a weak reference instead of
    // `this`.
    Platform::ObjectRef<DirtyWindowTile> self(this);
    Platform::Tweening::Tweens::Virtual(1.0f, 0.0f, FadeTime, [self](float alpha) {
        if (auto* tile = self.Get()) tile->SetMaxAlpha(alpha);
    }).SetId(this).OnComplete([self] {
        if (auto* tile = self.Get()) tile->Complete(true);
    });
}

void DirtyWindowTile::SetMaxAlpha(float alpha) {
    auto* renderer = MeshRenderer();
    if (!renderer) return;
    Platform::MaterialPropertyBlock block;
    // Read, change one value, write back: a fresh block would lose the mask texture set in Init.
    renderer->GetPropertyBlock(block);
    block.SetFloat(Ids().maxAlpha, alpha);
    renderer->SetPropertyBlock(block);
}

float DirtyWindowTile::MaxAlpha() const {
    const auto* renderer = MeshRenderer();
    if (!renderer) return 0.0f;
    Platform::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetFloat(Ids().maxAlpha);
}

void DirtyWindowTile::EnableWallShelf() {
    // The tile stops working and drawing, and its shelf takes its place.
    SetEnabled(false);
    if (auto* renderer = MeshRenderer()) renderer->SetEnabled(false);
    if (auto* collider = Collider()) collider->SetEnabled(false);
    if (auto* shelf = _wallShelf.Get()) shelf->GetGameObject().SetActive(true);
}

void DirtyWindowTile::PrepareForReplay() {
    // Undoes the deactivation from Complete and the hidden renderer from EnableWallShelf. The
    // component and collider are not switched on here, so a completed window's tiles take no
    // touches during the replay.
    GetGameObject().SetActive(true);
    if (auto* renderer = MeshRenderer()) renderer->SetEnabled(true);
    SetMaxAlpha(1.0f);
}

// The same fade as AutoFinishCleaning, but it ends by hiding the tile without calling the handler,
// so a replay counts and saves nothing again.
void DirtyWindowTile::Replay() {
    Platform::ObjectRef<DirtyWindowTile> self(this);
    Platform::Tweening::Tweens::Virtual(1.0f, 0.0f, FadeTime, [self](float alpha) {
        if (auto* tile = self.Get()) tile->SetMaxAlpha(alpha);
    }).SetId(this).OnComplete([self] {
        if (auto* tile = self.Get()) tile->GetGameObject().SetActive(false);
    });
}

}  // namespace Game
