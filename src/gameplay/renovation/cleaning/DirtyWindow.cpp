/*
 * Runs a dirty window from generation through rubbing to its completed state. InitAfterGeneration
 * must come first: it creates the mask and numbers the tiles, and both stamping and loading rely
 * on that. Tiles stamp through DrawToCleanTexture and report back through TileCompletedCallback,
 * which records the index, raises events and saves. When the last index arrives,
 * StopCleaningIfAllDone leaves the close-up and swaps the tiles for shelves. `_completedTiles` is
 * the shared record behind progress, completion and the save.
 */
#include "gameplay/renovation/cleaning/DirtyWindow.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <string>

#include "decor/RecycleLibrary.h"
#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "economy/Utils.h"
#include "framework/ArrayExtensions.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/CleanBrush.h"
#include "gameplay/renovation/cleaning/CleaningEdit.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"
#include "state/RecycleSettings.h"

namespace Game {

namespace {

// Absolute tolerance of one millionth, enough to tell whether the brush size setting has changed.
bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-6f; }

/// The effect of the path under `parent`, gone after `lifetime`; null (logged) when it cannot be made.
Platform::GameObject* SpawnEffect(const std::string& path, Platform::Transform& parent, float lifetime) {
    if (path.empty()) return nullptr;
    try {
        auto& effect = Platform::Assets::SceneObjectResources::Instantiate(path, &parent);
        // A weak reference, because the effect can be destroyed with its parent before the delay
        // ends; the delayed call then finds null and does nothing.
        Platform::ObjectRef<Platform::GameObject> ref(&effect);
        Utils::DelayedCall(lifetime, [ref] {
            if (auto* alive = ref.Get()) Platform::Object::Destroy(alive);
        });
        return &effect;
    } catch (const std::exception& error) {
        Platform::Console::LogError("The clean effect " + path + " could not be made: " + error.what());
        return nullptr;
    }
}

}  // namespace

DirtyWindow::~DirtyWindow() = default;

// --- queries ---

std::int32_t DirtyWindow::TilesRows() const { return _tilesColumns.empty() ? 0 : static_cast<std::int32_t>(_tilesColumns.front().size()); }

Platform::Collider* DirtyWindow::Collider() const {
    // Looked up on first use and cached; a null result is not remembered, so the next call
    // searches again.
    if (!_collider) _collider = GetComponent<Platform::Collider>();
    return _collider.Get();
}

Game::RedecorModel* DirtyWindow::RedecorModel() const {
    if (!_model) _model = GetComponent<Game::RedecorModel>();
    return _model.Get();
}

const HashedString& DirtyWindow::ID() const {
    // The path is hashed once and kept. It keys the save record, so moving the object in the
    // hierarchy after the first call does not change the key in use.
    if (!_id) _id.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

void DirtyWindow::ForeachTile(const std::function<void(DirtyWindowTile&)>& action) const {
    for (const auto& column : _tilesColumns)
        for (auto* tile : column) action(*tile);
}

// --- preparation ---

void DirtyWindow::InitAfterGeneration() {
    // The mask comes first, since each tile's Init binds it to the tile's renderer.
    PrepareCleanTexture();
    InitTiles();
}

void DirtyWindow::PrepareCleanTexture() {
    _cleanTexture = std::make_shared<Platform::RenderTexture>(CleanTextureSize, CleanTextureSize, 0, Platform::RenderTextureFormat::R8);
    _cleanTexture->name = "CleanTexture";
    _cleanTexture->Create();
    // Starts the mask black, meaning nothing is wiped yet; stamps then only raise the red channel.
    ClearCleanTexture();
    auto shader = Platform::Shader::Find(CleanBrush::ShaderPath);
    if (!shader) Platform::Console::LogError(std::string("The shader '") + CleanBrush::ShaderPath + "' is not registered: brush stamps draw nothing.");
    // Without the shader a material is still made from the path, so the brush material exists and
    // the window keeps working through the error logged above.
    _brushMaterial = shader ? std::make_shared<Platform::Material>(shader) : std::make_shared<Platform::Material>(CleanBrush::ShaderPath);
    _brushMaterial->SetMainTexture(CleanBrush::Texture());
}

void DirtyWindow::InitTiles() {
    // A sheet of the dirt-texture category: one without pieces is a content error and is skipped.
    DirtyWindowTexture* sheet = nullptr;
    Platform::GameObject* sheetObject = nullptr;
    auto* library = RecycleLibrary::Instance();
    if (auto* category = library ? library->GetDirtyTexturesCategory() : nullptr) {
        auto candidates = category->Objects();
        // A random order, then the first sheet with tiles wins, so a bad sheet costs one error and
        // the next is tried.
        Tovik::ArrayExtensions::Shuffle(candidates);
        for (const auto& entry : candidates) {
            auto* object = library->InstantiateSceneObject(*entry);
            auto* texture = object ? object->GetComponent<DirtyWindowTexture>() : nullptr;
            if (texture && !texture->tiles.empty()) {
                sheet = texture;
                sheetObject = object;
                break;
            }
            Platform::Console::LogError("The dirt sheet '" + entry->GuidString() + "' has no tiles: it is skipped.");
            if (object) Platform::Object::Destroy(object);
        }
    }
    _tilesMaterial = sheet ? sheet->GetMaterial() : nullptr;
    _tilesColumns = Utils::CollectTilesCollumns(GetGameObject().GetComponentsInChildren<DirtyWindowTile>(true));
    _allTilesCount = 0;
    ForeachTile([&](DirtyWindowTile& tile) {
        // Each tile gets its own random piece. Its UV rectangle selects both the dirt picture and
        // the part of the mask the tile is wiped in. Without a sheet the whole 0..1 range is used.
        auto piece = sheet ? sheet->GetRandomTile() : std::nullopt;
        const auto bl = piece ? piece->uvBL : Platform::Vector2(0.0f, 0.0f), tr = piece ? piece->uvTR : Platform::Vector2(1.0f, 1.0f);
        // Indices run column by column: columns of 2 and 3 tiles give 0, 1, then 2, 3, 4. The save
        // stores these numbers, so changing the visiting order would make old records point at
        // other tiles.
        tile.Init(*this, _allTilesCount++, bl, tr, [this](DirtyWindowTile& done) { TileCompletedCallback(done); });
        // Tiles ignore rubbing until StartCleaning enables them.
        tile.SetEnabled(false);
    });
    if (_allTilesCount == 0)
        Platform::Console::LogError("The dirty window '" + ID().String() + "' has no tiles: it can never be cleaned.");
    // Destroyed only after the loop, which still draws pieces from it. The material lives on
    // through the shared pointer in `_tilesMaterial`.
    if (sheetObject) Platform::Object::Destroy(sheetObject);
}

// --- the mask ---

void DirtyWindow::ClearCleanTexture() {
    if (!_cleanTexture) return;
    Platform::CommandBuffer commands;
    commands.name = "ClearCleanTexture";
    commands.SetRenderTarget(_cleanTexture);
    commands.ClearRenderTarget(true, true, Platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Platform::Graphics::ExecuteCommandBuffer(commands);
}

void DirtyWindow::DrawToCleanTexture(const DrawStep& draw) {
    if (!_cleanTexture) return;
    const float size = CleaningEdit::Settings().DirtyWindowCleanBrushSize;
    // The quad is rebuilt only when the size setting changes, since this runs for every touch
    // movement.
    if (!_brushQuad || !Approximately(size, _lastBrushSize)) {
        _brushQuad = Utils::GenerateQuad(size, size, Platform::Color::white);
        _lastBrushSize = size;
    }
    Platform::CommandBuffer commands;
    commands.name = "DrawToCleanTexture";
    commands.SetRenderTarget(_cleanTexture);
    // With identity matrices the drawing space runs from -1 to 1 across the mask. A brush of size
    // 0.25 therefore covers an eighth of its width, 64 of 512 pixels.
    commands.SetViewProjectionMatrices(Platform::Matrix4x4::identity, Platform::Matrix4x4::identity);
    draw(commands, _brushMaterial, _brushQuad);
    // Executed before returning, so the material values the tile has just set belong to this stamp
    // and the next stamp may overwrite them.
    Platform::Graphics::ExecuteCommandBuffer(commands);
}

bool DirtyWindow::WriteCleanTexture(const std::string& path) const {
    if (!_cleanTexture) return false;
    const auto png = _cleanTexture->EncodeToPNG();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened leaves the stream failed, so the write does nothing and
    // false is returned.
    return static_cast<bool>(file);
}

// --- cleaning ---

void DirtyWindow::OnClick(Platform::Vector2 /*screenPos*/, Platform::Vector3 /*hitPoint*/) {
    if (!IsCompleted()) StartCleaning();
}

void DirtyWindow::StartCleaning() {
    auto* model = RedecorModel();
    // Measured here and kept, as ShowWindowEffect places and scales its effect by these bounds.
    _windowBB = model ? model->Bounds() : Platform::Bounds(GetTransform().Position(), {});
    // A window without a model counts as default rotated: it spans the Z and Y axes and is viewed
    // along X.
    const bool defaultRotated = !model || model->IsDefaultRotated();
    const auto& settings = CleaningEdit::Settings();
    auto* collider = Collider();
    const auto target = collider ? collider->Bounds().center : GetTransform().Position();
    CleaningEdit::Enter(target, defaultRotated ? settings.DirtyWindowZYRotation : settings.DirtyWindowXYRotation, CleaningZoom,
                        defaultRotated ? StainOrientation::Wall_ZY : StainOrientation::Wall_XY, [this] { ForceExit(); });
    ForeachTile([](DirtyWindowTile& tile) { tile.SetEnabled(true); });
    // The window's own collider goes off while its tiles take the touches. ForceExit turns it on
    // again unless the window is completed.
    if (collider) collider->SetEnabled(false);
    HideAllVisibleRoomContent();
    // ForceExit calls CleaningEdit::Leave only while this is set, which keeps Enter and Leave
    // paired.
    _cleaning = true;
    RaiseOnStartEdit();
}

void DirtyWindow::HideAllVisibleRoomContent() {
    _hiddenModels.clear();
    auto* stage = Stage() ? dynamic_cast<RenovationStage*>(Stage()) : nullptr;
    if (!stage) return;
    for (auto* slot : stage->GetAllComponentsInChildren<RenovationPlaceholder>(true)) {
        if (!RedecorLibraryCategory::ShouldHideWhileWallEdit(slot->CategoryType())) continue;
        // Only models that are active now are listed, so ForceExit does not reveal furniture that
        // something else had already hidden.
        if (auto* model = slot->LoadedRedecorModel(); model && model->GetGameObject().ActiveSelf()) _hiddenModels.emplace_back(model);
    }
    for (auto& model : _hiddenModels) model->GetGameObject().SetActive(false);
}

// Also runs when a loaded record completes the window with no cleaning under way. The camera and
// input are then left alone, but the end-edit event is still raised.
void DirtyWindow::ForceExit() {
    for (auto& ref : _hiddenModels)
        if (auto* model = ref.Get()) model->GetGameObject().SetActive(true);
    _hiddenModels.clear();
    if (!IsCompleted())
        if (auto* collider = Collider()) collider->SetEnabled(true);
    ForeachTile([](DirtyWindowTile& tile) { tile.SetEnabled(false); });
    const bool wasCleaning = _cleaning;
    // Cleared before Leave, so a nested call could not leave a second time.
    _cleaning = false;
    if (wasCleaning) CleaningEdit::Leave();
    RaiseOnEndEdit();
}

void DirtyWindow::TileCompletedCallback(DirtyWindowTile& tile) {
    // An index can arrive twice, because AutoComplete also completes tiles that are already clean.
    // Counting it again would make IsCompleted true too early.
    if (std::find(_completedTiles.begin(), _completedTiles.end(), tile.TileIndex()) == _completedTiles.end())
        _completedTiles.push_back(tile.TileIndex());
    // The index is recorded before the events, so listeners already read the new count. With 5 of
    // 6 tiles done, the sixth is counted here and StopCleaningIfAllDone below finishes the window.
    _onTileCompleted.Raise(*this);
    RaiseOnProgressChangedEvent();
    ShowTileEffect(tile);
    StopCleaningIfAllDone();
    SaveToSaveData();
}

void DirtyWindow::StopCleaningIfAllDone() {
    if (!IsCompleted()) return;
    // IsCompleted already holds, so this exit leaves the window's collider off and the window no
    // longer takes taps.
    ForceExit();
    EnableWallShelfs();
    ShowWindowEffect();
    RaiseOnCompleted();
}

void DirtyWindow::EnableWallShelfs() {
    if (auto* collider = Collider()) collider->SetEnabled(false);
    ForeachTile([](DirtyWindowTile& tile) { tile.EnableWallShelf(); });
}

void DirtyWindow::ShowTileEffect(const DirtyWindowTile& tile) {
    // The effect hangs under the window, not the tile: the tile is already inactive when its
    // callback runs and would hide a child. It is then moved to the tile's world pose.
    if (auto* effect = SpawnEffect(RedecorFeedbacks::Instance().CleanStain, GetTransform(), EffectLifetime)) {
        auto& t = effect->GetTransform();
        t.SetPositionAndRotation(tile.GetTransform().Position(), tile.GetTransform().Rotation());
        t.SetLocalScale({TileEffectScale, TileEffectScale, TileEffectScale});
    }
}

void DirtyWindow::ShowWindowEffect() {
    auto* effect = SpawnEffect(RedecorFeedbacks::Instance().CleanWindow, GetTransform(), EffectLifetime);
    if (!effect) return;
    auto* model = RedecorModel();
    const bool defaultRotated = !model || model->IsDefaultRotated();
    auto& t = effect->GetTransform();
    // Shifted from the centre towards negative X or Z, whichever axis the window faces.
    t.SetPosition(_windowBB.center + (defaultRotated ? Platform::Vector3(-WindowEffectOffset, 0, 0) : Platform::Vector3(0, 0, -WindowEffectOffset)));
    t.SetLocalRotation(Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const auto* renderer = effect->GetComponentInChildren<Platform::Renderer>();
    if (!renderer) return;
    const auto fx = renderer->Bounds().extents;
    // The width lies along Z for a window facing X, and along X otherwise; the effect is measured
    // on its matching axis below.
    const float width = defaultRotated ? _windowBB.extents.z : _windowBB.extents.x;
    const float fxWidth = defaultRotated ? fx.x : fx.z;
    // Guards the divisions below against an effect with flat bounds, which keeps its own scale.
    if (fxWidth <= 0.0f || fx.y <= 0.0f) return;
    // Half sizes are compared. A window of 1.2 by 0.9 with an effect of 0.4 by 0.6 gives scales 3
    // and 1.5. The width never shrinks below 1: 0.3 against 0.4 stays at 1.
    t.SetLocalScale({std::max(1.0f, width / fxWidth), _windowBB.extents.y / fx.y, 1.0f});
}

// --- the stage's operations ---

void DirtyWindow::AutoComplete(Platform::KeyCode /*key*/) {
    ForeachTile([](DirtyWindowTile& tile) { tile.Complete(true); });
    RaiseOnCompleted();
}

void DirtyWindow::Skip() {
    // Set before the tiles complete, so CanSkip already refuses a second skip while their events
    // run.
    _skipInProgress = true;
    AutoComplete(Platform::KeyCode::None);
}

void DirtyWindow::PrepareForReplay() {
    // Only the looks are reset. `_completedTiles` and the tiles' checkpoints stay, so the window
    // still counts as completed during the replay.
    ClearCleanTexture();
    ForeachTile([](DirtyWindowTile& tile) { tile.PrepareForReplay(); });
}

std::function<bool()> DirtyWindow::Replay() {
    std::vector<Platform::ObjectRef<DirtyWindowTile>> order;
    ForeachTile([&](DirtyWindowTile& tile) { order.emplace_back(&tile); });
    // The returned step owns its tile list and position, and the caller runs it until it returns
    // false. Three tiles give true, true, false. A tile destroyed meanwhile is skipped but still
    // uses up its step.
    return [order = std::move(order), next = std::size_t{0}]() mutable {
        if (next >= order.size()) return false;
        if (auto* tile = order[next].Get()) tile->Replay();
        ++next;
        return next < order.size();
    };
}

// --- the save ---

std::optional<SaveDataKey> DirtyWindow::SaveDataRecordKey() const { return SaveDataKey{"DirtyWindows", ID().HashCode()}; }

void DirtyWindow::SaveToSaveData() {
    auto* level = Level::Current();
    // The whole list replaces the old record each time; without a level or save data nothing is
    // written.
    if (auto* save = level ? level->GetSaveData(*this) : nullptr) save->PlayData.DirtyWindows[ID().HashCode()] = _completedTiles;
}

bool DirtyWindow::TryLoadFromSaveData() {
    auto* level = Level::Current();
    auto* save = level ? level->GetSaveData(*this) : nullptr;
    const auto* stored = save ? save->PlayData.DirtyWindows.TryGetValue(ID().HashCode()) : nullptr;
    // No record leaves the current progress untouched.
    if (!stored) return false;
    _completedTiles.clear();
    // Needs InitTiles to have run, because with a tile count of zero every index is dropped. With
    // 6 tiles, a stored 3, 3, 9 becomes just 3.
    for (const auto index : *stored)
        if (index >= 0 && index < _allTilesCount && std::find(_completedTiles.begin(), _completedTiles.end(), index) == _completedTiles.end())
            _completedTiles.push_back(index);
    ForeachTile([&](DirtyWindowTile& tile) {
        // Completed without the callback, so loading plays no tile effects and does not write the
        // save back for each tile.
        if (std::find(_completedTiles.begin(), _completedTiles.end(), tile.TileIndex()) != _completedTiles.end()) tile.Complete(false);
    });
    StopCleaningIfAllDone();
    return true;
}

}  // namespace Game
