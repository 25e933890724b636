#include "gameplay/unpacking/items/StuffView.h"

#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

namespace Game {

void StuffView::Awake() {
    SetLayer("Stuff");
    MarkColliderAsNotTrigger();
}

Platform::Renderer* StuffView::MainRenderer() const { return GetComponent<Platform::Renderer>(); }
Platform::Collider* StuffView::Collider() const { return GetComponent<Platform::Collider>(); }

Platform::Bounds StuffView::Bounds() const {
    // A collider tells its shape while switched off too (a dragged item's are), so it is read as
    // it is: switching it on for the moment would take it in and out of the physics world.
    const Platform::Collider* collider = Collider();
    if (UseColliderForVisibleBounds && collider) return collider->Bounds();
    if (const auto* renderer = MainRenderer()) return renderer->Bounds();
    if (collider) return collider->Bounds();
    return {GetTransform().Position(), Platform::Vector3::one};
}

Platform::Vector3 StuffView::OffsetToCenter() const { return GetTransform().Position() - Bounds().center; }

void StuffView::UpdateViewIfNeeded(ViewState state) {
    if (state == _state) return;
    for (StuffView* view : GetGameObject().GetComponentsInChildren<StuffView>(true)) view->SetViewType(state);
    _state = state;
}

void StuffView::SetVisibility(bool isVisible) {
    if (auto* renderer = MainRenderer()) renderer->SetEnabled(isVisible);
}

bool StuffView::IsVisible() const {
    auto* renderer = MainRenderer();
    return renderer && renderer->Enabled();
}

void StuffView::EnableCollider(bool value) {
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
    if (size.SqrMagnitude() < 5.0f) box->SetSize({std::max(0.3f, 1.5f * size.x), std::max(0.1f, 1.5f * size.y), std::max(0.3f, 1.5f * size.z)});
}

void StuffView::ReturnToNormalTouchColliderSize() {
    auto* box = GetComponent<Platform::BoxCollider>();
    if (box && _colliderSize != Platform::Vector3::zero) box->SetSize(_colliderSize);
}

void StuffView::SetLayer(const std::string& layerName) {
    const int layer = Platform::LayerMask::NameToLayer(layerName);
    if (layer >= 0) GetGameObject().SetLayer(layer);
}

}  // namespace Game
