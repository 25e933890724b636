/*
 * Carries a material box from its template to its sale. A factory instantiates it inactive, Awake
 * sets the capacity of its kind, and a floor search stores a snap whose area Show takes and Hide
 * frees. A click copies the box's remaining units to the finger and raises BoxClick; each finished
 * tile then takes one unit from both counts and redraws the level through the virtual
 * UpdateLevelDisplay. Delayed calls of the drop are tagged with the box's transform so they can be
 * killed by it, while the bounce is held in its own handle.
 */
#include "gameplay/customisation/MaterialBox.h"

#include <algorithm>
#include <string>

#include "economy/PrefabTemplates.h"
#include "game/camera/RoomCamera.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "gameplay/customisation/MaterialBoxLevels.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "gameplay/SettingsOrDefaults.h"
#include "state/GameSettings.h"
#include "ui/kit/Vfx.h"

namespace Game {

namespace {

using Platform::Vector3;
using Platform::Tweening::Tweens;

constexpr float FromSkyHeight = 30.0f;
// Time the box stays squashed after landing, before it springs back.
constexpr float DropPause = 0.5f;
constexpr float PaintLevelTime = 0.5f;

template <class Kind>
Kind* MakeFromTemplate(const char* name, Platform::Transform& parent) {
    auto* templates = PrefabTemplates::Instance();
    auto* object = templates ? templates->InstantiatePrefab(name, &parent) : nullptr;
    auto* box = object ? object->GetComponent<Kind>() : nullptr;
    if (!box) {
        Platform::Console::LogError(std::string("The material box template '") + name + "' is missing or has no box: no box is made.");
        // An object without the expected box component is removed again, so a failed creation
        // leaves nothing below the parent.
        if (object) Platform::Object::Destroy(object);
        return nullptr;
    }
    object->SetActive(false);
    return box;
}

/// The active mesh renderers below the box, its own left out, in hierarchy order.
std::vector<Platform::ObjectRef<Platform::MeshRenderer>> RenderersBelow(const Platform::GameObject& box) {
    std::vector<Platform::ObjectRef<Platform::MeshRenderer>> found;
    // Inactive objects are searched too, because the box itself may be inactive; ActiveSelf then
    // drops only the parts that are switched off themselves.
    for (auto* renderer : box.GetComponentsInChildren<Platform::MeshRenderer>(true))
        if (&renderer->GetGameObject() != &box && renderer->GetGameObject().ActiveSelf()) found.emplace_back(renderer);
    return found;
}

}  // namespace

// --- the base ---

MaterialBox::~MaterialBox() = default;

void MaterialBox::OnDestroy() {
    // The bounce goes by its handle and the drop by the transform; both must stop before the
    // transform they write to is gone.
    _bounceTween.Kill();
    Tweens::Kill(&GetTransform());
}

void MaterialBox::InitCapacity(std::int32_t capacity) {
    // The finger starts empty: units become usable only once a click copies them over.
    CapacityOnFinger = 0;
    TotalCapacity = CurrentCapacity = capacity;
}

Platform::Collider* MaterialBox::Collider() const {
    if (!_collider) _collider = GetComponent<Platform::Collider>();
    return _collider.Get();
}

Wendax::UI::Vfx* MaterialBox::Arrow() const {
    // The flag remembers a failed search as well, so a box without an arrow is searched just once.
    // The collider, in contrast, is looked up again as long as none is found.
    if (!_arrowLooked) {
        _arrowLooked = true;
        _arrow = GetGameObject().GetComponentInChildren<Wendax::UI::Vfx>(true);
    }
    return _arrow.Get();
}

bool MaterialBox::MoveToRandomFloorSnap() {
    auto* shelf = GridShelf::LookForFloorShelf();
    auto* collider = Collider();
    if (!shelf || !collider) return false;
    const auto bounds = collider->Bounds();
    // Saved before a drop or a bounce changes the local scale, since BounceFX returns to this
    // value.
    SaveDefaultScale();
    SnapSettings settings;
    settings.ValidateSideSnapping = false;
    settings.RespectVisibility = true;
    settings.RespectNotOverlap = true;
    auto* level = Level::Current();
    auto* camera = level ? level->GetRoomCamera() : nullptr;
    if (camera) settings.DirectionToCamera = camera->GetTransform().Forward() * -1.0f;
    settings.SearchRadius = 50;
    settings.SearchRandomPosition = true;
    const auto snap = shelf->FindAnySnapping(bounds, &settings);
    if (!snap) return false;
    // The place is only remembered here; its area on the grid is not taken until Show.
    _currentSnap = *snap;
    // The bounds' centre need not be the transform's origin, so the box moves by the difference:
    // origin x 1.5, centre x 2 and snap x 5 give a new origin x of 4.5.
    GetTransform().SetPosition(GetTransform().Position() + (snap->snapPosition - bounds.center));
    return true;
}

void MaterialBox::ShowWithAnimation(float delay, std::function<void()> onComplete) {
    IsInPlace = false;
    GetGameObject().SetActive(false);
    auto& t = GetTransform();
    // Stops a drop still waiting from an earlier call, so that two do not run on the same
    // transform.
    Tweens::Kill(&t);
    // The callbacks run later, when the box may be gone, so they hold a reference they can test
    // instead of a raw this.
    const Platform::ObjectRef<MaterialBox> self(this);
    auto drop = [self, onComplete = std::move(onComplete)]() mutable {
        auto* box = self.Get();
        if (!box) return;
        box->Show();
        Tweens::DelayedCall(GameSettings::ShowBoxFromSkyTime, [] { PlayUnpackingFeedback(&FeedbacksLibrary::ShowFurnitureBox); })
            .SetId(&box->GetTransform());
        auto& at = box->GetTransform();
        // The resting position and scale are read before the box is lifted, as both tweens below
        // must end on values taken from them.
        const Vector3 end = at.Position();
        const Vector3 scale = at.LocalScale();
        at.SetPosition(end + Vector3::up * FromSkyHeight);
        Box::TweenTransform(at, &Platform::Transform::Position, &Platform::Transform::SetPosition, end, GameSettings::ShowBoxFromSkyTime)
            .SetEase(GameSettings::ShowBoxFromSkyEasing);
        Box::TweenTransform(at, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale,
                    {scale.x, scale.y * GameSettings::ShowBoxFromSkyScale, scale.z}, GameSettings::ShowBoxFromSkyTime)
            .SetEase(GameSettings::ShowBoxFromSkyEasing);
        // Starts only after the fall and the pause, because the squash above drives the same local
        // scale. With a fall of 0.4 s it would begin at 0.9 s.
        Box::TweenTransform(at, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, scale, GameSettings::ShowBoxFromSkyScaleTime)
            .SetEase(GameSettings::ShowBoxFromSkyScaleEasing)
            .SetDelay(GameSettings::ShowBoxFromSkyTime + DropPause)
            .OnComplete([self, onComplete = std::move(onComplete)] {
                // Set before the callback, which can thus rely on the box being in place.
                if (auto* landed = self.Get()) landed->IsInPlace = true;
                if (onComplete) onComplete();
            });
    };
    // Without a delay the box is already active and falling when this method returns; otherwise it
    // stays inactive until the call fires.
    if (delay <= 0.0f)
        drop();
    else
        Tweens::DelayedCall(delay, std::move(drop)).SetId(&t);
}

void MaterialBox::Show() {
    if (_currentSnap.shelf) GridShelf::TryToOccupyArea(_currentSnap);
    GetGameObject().SetActive(true);
}

void MaterialBox::Hide() {
    if (_currentSnap.shelf) GridShelf::TryToFreeArea(_currentSnap);
    GetGameObject().SetActive(false);
}

void MaterialBox::RestoreSavedPosition(Vector3 position) {
    IsInPlace = true;
    SaveDefaultScale();
    GetTransform().SetPosition(position);
}

void MaterialBox::Sell() {
    if (auto* fx = FXManager::Instance()) {
        // The effect's position is read before Hide deactivates the box; without a collider the
        // transform's position serves.
        auto* collider = Collider();
        fx->PlayEffect(collider ? collider->Bounds().center : GetTransform().Position(), FXType::Poof);
    }
    CurrentCapacity = CapacityOnFinger = 0;
    Hide();
}

void MaterialBox::Select() {
    if (auto* arrow = Arrow()) {
        arrow->GetGameObject().SetActive(true);
        arrow->Play();
    }
}

void MaterialBox::Deselect() {
    if (auto* arrow = Arrow()) arrow->GetGameObject().SetActive(false);
}

void MaterialBox::EnableCollider(bool enable) {
    if (auto* collider = Collider()) collider->SetEnabled(enable);
}

Vector3 MaterialBox::SaveDefaultScale() { return _defaultScale = GetTransform().LocalScale(); }

void MaterialBox::BounceFX() {
    _bounceTween.Kill();
    auto& t = GetTransform();
    // Starts from the saved scale and not the current one, so quick taps do not add up: at a
    // factor of 1.1 a second tap again starts at 1.1 times the height, not near 1.21. Until
    // SaveDefaultScale has run, the saved scale is 1 on each axis.
    t.SetLocalScale({_defaultScale.x, _defaultScale.y * GameSettings::ShowStuffBoxBounceScale, _defaultScale.z});
    _bounceTween = Box::TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, _defaultScale, GameSettings::ShowStuffBoxBounceTime)
                       .SetEase(GameSettings::ShowStuffBoxBounceEasing);
}

void MaterialBox::OnTileIsDone() {
    // An endless box keeps both counts, so its level display has nothing to update. For others, a
    // pick of 5 units stands at 3 after two tiles, and so does the box.
    if (EndlessBox) return;
    --CapacityOnFinger;
    --CurrentCapacity;
    UpdateLevelDisplay();
}

void MaterialBox::OnClick(Platform::Vector2 /*screenPos*/, Vector3 /*hitPoint*/) {
    BounceFX();
    // Refills the finger before the event, so BoxClick handlers see the units of this pick.
    ProcessClick();
    BoxClick.Raise(*this);
}

// --- paint ---

PaintBox::PaintBox(const PaintBox& other)
    : MaterialBox(other),
      _boxColor(other._boxColor),
      _paintColor(other._paintColor),
      _maxBoxPaintLevel(other._maxBoxPaintLevel),
      _minBoxPaintLevel(other._minBoxPaintLevel) {}

// The copy constructor takes over the source's renderer references unchanged; remapping lets a
// clone refer to its own parts instead.
void PaintBox::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_boxColor);
    remap.Remap(_paintColor);
}

PaintBox* PaintBox::CreatePaintBox(Platform::Transform& parent) { return MakeFromTemplate<PaintBox>(TemplateName, parent); }

void PaintBox::Awake() {
    // Must come first, as the paint level is computed from both capacities.
    InitCapacity(SettingsOrDefaults().PaintBoxCapacity);
    UpdatePaintLevel();
}

void PaintBox::Show() {
    MaterialBox::Show();
    UpdatePaintLevel();
}

void PaintBox::SetColorMarkerMaterial(const std::shared_ptr<Platform::Material>& material) {
    if (auto* paint = _paintColor.Get()) paint->SetSharedMaterial(material);
    if (auto* can = _boxColor.Get()) {
        auto materials = can->SharedMaterials();
        // The can always ends with two materials, the paint second: a list of three keeps its
        // first and loses the rest, and an empty one gets a null first entry.
        if (materials.empty()) materials.push_back(nullptr);
        materials.resize(1);
        materials.push_back(material);
        can->SetSharedMaterials(std::move(materials));
    }
}

void PaintBox::UpdatePaintLevel() {
    auto* paint = _paintColor.Get();
    if (!paint) return;
    auto& surface = paint->GetTransform();
    const float level = MaterialBoxLevels::PaintLevel(CurrentCapacity, TotalCapacity, _minBoxPaintLevel, _maxBoxPaintLevel);
    const auto at = surface.LocalPosition();
    // Tiles finished in quick succession would otherwise leave several tweens pulling at the same
    // height. The key is the surface's transform, so tweens of the box itself go on.
    Tweens::Kill(&surface);
    Box::TweenTransform(surface, &Platform::Transform::LocalPosition, &Platform::Transform::SetLocalPosition, {at.x, level, at.z}, PaintLevelTime);
}

// --- wallpaper ---

WallpaperBox* WallpaperBox::CreateWallpaperBox(Platform::Transform& parent) { return MakeFromTemplate<WallpaperBox>(TemplateName, parent); }

void WallpaperBox::Awake() {
    InitCapacity(SettingsOrDefaults().WallpaperBoxCapacity);
    // Collected once, before any roll is hidden: the search skips parts that are switched off, so
    // a later one would lose the used rolls.
    _wallpapers = RenderersBelow(GetGameObject());
    UpdateMaterialTiles();
}

void WallpaperBox::SetColorMarkerMaterial(const std::shared_ptr<Platform::Material>& material) {
    for (auto& roll : _wallpapers)
        if (auto* renderer = roll.Get()) renderer->SetSharedMaterial(material);
}

void WallpaperBox::UpdateMaterialTiles() {
    const auto n = static_cast<std::int32_t>(_wallpapers.size());
    const std::int32_t visible = MaterialBoxLevels::VisibleRolls(n, TotalCapacity, CurrentCapacity);
    // The last rolls in hierarchy order stay: of 6 with 2 visible, indices 4 and 5 are shown, and
    // the box empties from the front.
    for (std::int32_t i = 0; i < n; ++i)
        if (auto* roll = _wallpapers[static_cast<std::size_t>(i)].Get()) roll->GetGameObject().SetActive(i >= n - visible);
}

// --- floor ---

FloorBox* FloorBox::Create(Platform::Transform& parent) { return MakeFromTemplate<FloorBox>(TemplateName, parent); }

void FloorBox::Awake() {
    InitCapacity(SettingsOrDefaults().FloorBoxCapacity);
    _floorMaterials = RenderersBelow(GetGameObject());
    UpdateMaterialTiles();
}

void FloorBox::Show() {
    MaterialBox::Show();
    // Repeated after activation because the collider fit counts only tiles active in the
    // hierarchy, and there are none while the box is inactive.
    UpdateMaterialTiles();
}

void FloorBox::SetColorMarkerMaterial(const std::shared_ptr<Platform::Material>& material) {
    for (auto& tile : _floorMaterials)
        if (auto* renderer = tile.Get()) renderer->SetSharedMaterial(material);
}

void FloorBox::UpdateMaterialTiles() {
    const auto n = static_cast<std::int32_t>(_floorMaterials.size());
    const std::int32_t visible = MaterialBoxLevels::VisibleFloorTiles(n, TotalCapacity, CurrentCapacity);
    for (std::int32_t i = 0; i < n; ++i)
        if (auto* tile = _floorMaterials[static_cast<std::size_t>(i)].Get()) tile->GetGameObject().SetActive(i >= n - visible);
    // The collider fits the box and the tiles shown.
    auto* collider = dynamic_cast<Platform::BoxCollider*>(Collider());
    auto* own = GetComponent<Platform::MeshRenderer>();
    // The tiles are switched by now; only the fit is skipped when the collider is no box collider
    // or the box has no renderer of its own.
    if (!collider || !own) return;
    // Growing from the box's own bounds keeps the collider around the empty box when no tile is
    // shown.
    auto bounds = own->Bounds();
    for (auto& tile : _floorMaterials)
        if (auto* renderer = tile.Get(); renderer && renderer->GetGameObject().ActiveInHierarchy()) bounds.Encapsulate(renderer->Bounds());
    // In the box's own space, so a scaled box gets the same world box.
    const auto scale = GetTransform().LossyScale();
    const auto size = bounds.size();
    collider->SetCenter(GetTransform().InverseTransformPoint(bounds.center));
    // World size is divided by world scale: a width of 3 at scale 1.5 is stored as 2. An axis
    // scaled to zero gets size 0 instead of a division by zero.
    collider->SetSize({scale.x != 0.0f ? size.x / scale.x : 0.0f, scale.y != 0.0f ? size.y / scale.y : 0.0f, scale.z != 0.0f ? size.z / scale.z : 0.0f});
}

}  // namespace Game
