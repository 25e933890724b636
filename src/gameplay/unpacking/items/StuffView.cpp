/*
 * Switches an item's model between its looks and works out the space it visibly takes. SetViewType
 * is the centre: it swaps materials and shadows on the cached renderers, stores the state, then
 * lets RefreshOutline match the outline object to it. The renderer lists and the original
 * materials are gathered on first use and kept, so renderers added later are not picked up. An
 * outline exists once Awake or RebuildOutline has run; before that the outline steps are skipped.
 */
#include "gameplay/unpacking/items/StuffView.h"

#include <algorithm>

#include "game/camera/ObjectOutline.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/items/SkipMarker.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffMaterials.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

namespace Game {

StuffView::StuffView() = default;

// A copy keeps the authored settings only: looks, lists and the outline belong to one object.
StuffView::StuffView(const StuffView& other)
    : Component(other), UseColliderForVisibleBounds(other.UseColliderForVisibleBounds), IsYellowOutline(other.IsYellowOutline) {}

// Defined here, where ObjectOutline is a complete type: the header just forward-declares it, and
// unique_ptr needs the full type to delete it.
StuffView::~StuffView() = default;

void StuffView::Awake() {
    SetLayer("Stuff");
    MarkColliderAsNotTrigger();
    // The copy constructor leaves the outline out, so a cloned view has to build its own from its
    // own mesh.
    RebuildOutline();
}

void StuffView::RebuildOutline() { _outline2 = std::make_unique<ObjectOutline>(GetComponent<Platform::MeshFilter>()); }

void StuffView::CalculateOutlineNormalsIfNeeded() {
    if (_outline2) _outline2->CalculateOutlineNormalsIfNeeded();
}

Platform::Renderer* StuffView::MainRenderer() const { return GetComponent<Platform::Renderer>(); }
Platform::Collider* StuffView::Collider() const { return GetComponent<Platform::Collider>(); }

const std::vector<Platform::Renderer*>& StuffView::AllRenderers() const {
    if (!_renderersFound) {
        // Set before the search, so an object without a renderer keeps an empty list and is not
        // searched again.
        _renderersFound = true;
        if (auto* main = MainRenderer()) _allRenderers.push_back(main);
    }
    return _allRenderers;
}

const std::vector<Platform::Renderer*>& StuffView::EnlargeBoundsRenderers() const {
    if (!_enlargeFound) {
        _enlargeFound = true;
        // The boxes as they stand at this first call decide which children are listed for good.
        if (const auto* main = MainRenderer()) CollectEnlargeRenderers(GetGameObject(), main->Bounds());
    }
    return _enlargeBoundsRenderers;
}

// Walks the tree depth first. Grandchildren are compared with the same main box as children, not
// with their parent's.
void StuffView::CollectEnlargeRenderers(const Platform::GameObject& object, const Platform::Bounds& main) const {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const Platform::GameObject& child = object.GetChild(i);
        // Items standing on this one, other views and marked parts do not make it larger.
        if (child.GetComponent<Stuff>() || child.GetComponent<StuffView>() || child.GetComponent<SkipForBounds>()) continue;
        Platform::Renderer* renderer = child.GetComponent<Platform::MeshRenderer>();
        if (!renderer) renderer = child.GetComponent<Platform::SkinnedMeshRenderer>();
        // The recursion stands outside this test, so a child with no renderer of its own still has
        // its children searched.
        if (renderer && renderer->Enabled() && child.ActiveSelf()) {
            const Platform::Bounds bounds = renderer->Bounds();
            // Two corners are enough for an axis-aligned box. With main from 0 to 1 on each axis,
            // a child from 0.2 to 1.3 has its min inside but its max outside, so it is listed.
            if (!main.Contains(bounds.min()) || !main.Contains(bounds.max())) _enlargeBoundsRenderers.push_back(renderer);
        }
        CollectEnlargeRenderers(child, main);
    }
}

Platform::Bounds StuffView::Bounds() const {
    // A collider tells its shape while switched off too (a dragged item's are), so it is read as
    // it is: switching it on for the moment would take it in and out of the physics world.
    const Platform::Collider* collider = Collider();
    if (UseColliderForVisibleBounds && collider) return collider->Bounds();
    if (const auto* renderer = MainRenderer()) {
        Platform::Bounds bounds = renderer->Bounds();
        // The list is cached but each box is read anew, so the result follows the item as it
        // moves.
        for (const Platform::Renderer* child : EnlargeBoundsRenderers()) bounds.Encapsulate(child->Bounds());
        return bounds;
    }
    if (collider) return collider->Bounds();
    return {GetTransform().Position(), Platform::Vector3::one};
}

Platform::Vector3 StuffView::OffsetToCenter() const { return GetTransform().Position() - Bounds().center; }

void StuffView::UpdateViewIfNeeded(ViewState state) {
    if (state == _state) return;
    for (StuffView* view : GetGameObject().GetComponentsInChildren<StuffView>(true)) view->SetViewType(state);
    _state = state;
}

void StuffView::SetViewType(ViewState state) {
    const auto& renderers = AllRenderers();
    // The flag keeps later calls from saving transparent copies as originals. If the first call is
    // NoSnap, the authored materials are stored before they are replaced, and a later Normal can
    // restore them.
    if (!_materialsSaved) {
        _materialsSaved = true;
        for (const Platform::Renderer* renderer : renderers) _originalMaterials[renderer] = renderer->SharedMaterials();
    }
    for (Platform::Renderer* renderer : renderers) {
        const auto& original = _originalMaterials[renderer];
        if (state == ViewState::NoSnap) {
            renderer->SetShadowCasting(false);
            // Works on a copy of the list, so the saved originals stay intact and each material
            // keeps its slot.
            std::vector<std::shared_ptr<Platform::Material>> transparent = original;
            for (auto& material : transparent)
                if (auto copy = StuffMaterials::Instance().GetTransparentMaterial(material)) material = std::move(copy);
            renderer->SetSharedMaterials(std::move(transparent));
        } else {
            renderer->SetShadowCasting(state != ViewState::OverButton);
            renderer->SetSharedMaterials(original);
        }
    }
    // Must come before RefreshOutline, which reads _state to decide whether the outline shows.
    _state = state;
    // The two checks keep a repeated Invalid from starting a second build while one is running or
    // done.
    if (state == ViewState::Invalid && _outline2 && !_outline2->IsReady() && !_outline2->IsInProgress()) {
        float width = 0.0f;
        if (Level* level = Level::Current())
            if (Game::RoomCamera* camera = level->GetRoomCamera()) width = camera->InvalidStuffOutlineWidth();
        // The build may finish after the view is gone, so the callback holds a reference it can
        // test. RefreshOutline then reads the state of that moment: an item that has left Invalid
        // meanwhile keeps its outline hidden.
        Platform::ObjectRef<StuffView> self(this);
        _outline2->CreateAsync(IsYellowOutline ? ObjectOutline::Stuff_OutlineYellow : ObjectOutline::Stuff_OutlineRed, width,
                               [self](ObjectOutline&) {
                                   if (StuffView* view = self.Get()) view->RefreshOutline();
                               });
    }
    RefreshOutline();
}

void StuffView::RefreshOutline() {
    if (!_outline2) return;
    Platform::GameObject* outline = _outline2->GO();
    const Platform::Renderer* main = MainRenderer();
    if (!outline || !main) return;
    outline->SetActive(_state == ViewState::Invalid && main->Enabled());
    auto& t = outline->GetTransform();
    t.SetLocalPosition(Platform::Vector3::zero);
    t.SetLocalRotation(Platform::Quaternion::identity);
    t.SetLocalScale(Platform::Vector3::one);
}

void StuffView::SetVisibility(bool isVisible) {
    for (Platform::Renderer* renderer : AllRenderers()) renderer->SetEnabled(isVisible);
}

bool StuffView::IsVisible() const {
    auto* renderer = MainRenderer();
    return renderer && renderer->Enabled();
}

bool StuffView::IsVisibleByAnyCamera() const {
    auto* renderer = MainRenderer();
    return renderer && Platform::Camera::SeenByAnyCamera(renderer->Bounds());
}

void StuffView::EnableCollider(bool value) {
    // Visibility is sampled at the moment of the call, so SetVisibility has to come first; a later
    // change does not reach the collider.
    if (auto* collider = Collider()) collider->SetEnabled(value && IsVisible());
}

void StuffView::MarkColliderAsTrigger() {
    if (auto* collider = Collider()) collider->SetIsTrigger(true);
}

void StuffView::MarkColliderAsNotTrigger() {
    if (auto* collider = Collider()) collider->SetIsTrigger(false);
}

void StuffView::EnlargeTouchCollider() {
    auto* box = GetComponent<Platform::BoxCollider>();
    if (!box) return;
    const Platform::Vector3 size = box->Size();
    _colliderSize = size;
    // A box of 0.1 x 0.1 x 0.4 has squared size 0.18 and becomes 0.3 x 0.15 x 0.6: x is lifted to
    // its minimum, the others are scaled. A box of 2 x 1 x 1 gives 6 and keeps its size.
    if (size.SqrMagnitude() < 5.0f) box->SetSize({std::max(0.3f, 1.5f * size.x), std::max(0.1f, 1.5f * size.y), std::max(0.3f, 1.5f * size.z)});
}

void StuffView::ReturnToNormalTouchColliderSize() {
    auto* box = GetComponent<Platform::BoxCollider>();
    // A zero _colliderSize stands for no recorded size; the box is then left alone instead of
    // collapsing.
    if (box && _colliderSize != Platform::Vector3::zero) box->SetSize(_colliderSize);
}

void StuffView::SetLayer(const std::string& layerName) {
    const int layer = Platform::LayerMask::NameToLayer(layerName);
    // A negative number means the name has no layer; the object then stays on its present one.
    if (layer >= 0) SetLayer(layer);
}

void StuffView::SetLayer(int layer) { GetGameObject().SetLayer(layer); }

}  // namespace Game
