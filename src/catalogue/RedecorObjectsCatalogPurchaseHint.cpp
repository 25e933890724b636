/*
 * Pops a hint open over the catalogue and takes it away at the next tap. Show and Hide both test
 * and flip `_isActive` first, so a repeated call does nothing, and both kill the tweens carrying
 * the hint's id before starting their own. Show subscribes to the game's tap; that tap calls Hide,
 * which drops the subscription and switches the object off once the fade is done. The enable and
 * disable hooks restore and drop the subscription while the hint counts as shown. A small
 * controller passes both calls on from the scene.
 */
#include "catalogue/RedecorObjectsCatalogPurchaseHint.h"

#include "game/GameInputActions.h"
#include "game/GameManager.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

Tw::Tween ScaleTo(Platform::Transform& transform, Vector3 scale, float duration, Tw::Ease ease, const void* id) {
    Platform::ObjectRef<Platform::GameObject> target(&transform.GetGameObject());
    // Reads and writes go through an object reference, so a step that runs after the target is
    // destroyed does nothing instead of touching a dead transform.
    return Tw::Tweens::To<Vector3>([target] { return target ? target->GetTransform().LocalScale() : Vector3::zero; },
                                   [target](Vector3 value) {
                                       if (target) target->GetTransform().SetLocalScale(value);
                                   },
                                   scale, duration)
        .SetEase(ease)
        .SetUpdate(true)
        .SetId(id);
}

}  // namespace

// Only the scene references are copied. The shown flag, the tap subscription and the remembered
// position belong to one instance, and a copy gets its own.
RedecorObjectsCatalogPurchaseHint::RedecorObjectsCatalogPurchaseHint(const RedecorObjectsCatalogPurchaseHint& other)
    : Component(other), _root(other._root), _header(other._header), _description(other._description) {}

void RedecorObjectsCatalogPurchaseHint::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_header);
    remap.Remap(_description);
}

Platform::RectTransform* RedecorObjectsCatalogPurchaseHint::RootRect() const {
    auto* root = _root.Get();
    return root ? root->GetComponent<Platform::RectTransform>() : nullptr;
}

void RedecorObjectsCatalogPurchaseHint::Awake() {
    if (auto* rect = RootRect()) _defaultPosition = rect->AnchoredPosition();
}

void RedecorObjectsCatalogPurchaseHint::Show() {
    if (_isActive) return;
    _isActive = true;
    // Stops a closing animation that is still running; its completion would otherwise switch the
    // object off under the reopened hint.
    Tw::Tweens::Kill(this);
    GetGameObject().SetActive(true);
    if (auto* rect = RootRect()) rect->SetAnchoredPosition(_defaultPosition);

    // Switching the object on may already have subscribed through OnEnable, and then this does
    // nothing. If the object was still on from an unfinished Hide, this call is the one that
    // subscribes.
    ListenToTaps();

    // The multiples stagger the two: the description starts one element delay after the header.
    ScaleIn(_header.Get(), 2 * GameSettings::OpenElementDelay);
    ScaleIn(_description.Get(), 3 * GameSettings::OpenElementDelay);

    if (auto* root = _root.Get()) {
        // A finished Hide leaves the root at alpha 0 and scale 0, so both are set again before the
        // pop.
        root->SetAlpha(1.0f);
        auto& transform = root->GetTransform();
        transform.SetLocalScale(GameSettings::OpenStartScale);
        Tw::Tweens::CreateSequence()
            .Append(ScaleTo(transform, GameSettings::OpenScale1, GameSettings::OpenScale1Time, GameSettings::OpenScale1Easing, this))
            .Append(ScaleTo(transform, GameSettings::OpenScale2, GameSettings::OpenScale2Time, GameSettings::OpenScale2Easing, this))
            .SetUpdate(true)
            .SetId(this);
    }
}

void RedecorObjectsCatalogPurchaseHint::ListenToTaps() {
    if (_tap.IsActive()) return;
    auto* game = GameManager::Instance();
    auto* input = game ? game->InputActions() : nullptr;
    if (!input) return;
    // The input action can outlive the hint, so the handler holds a reference it can test rather
    // than a bare pointer.
    Platform::ObjectRef<RedecorObjectsCatalogPurchaseHint> self(this);
    _tap = input->General().Tap().Started().Subscribe([self](const Platform::InputAction::Context&) {
        // Hide resets `_tap` while this handler is still running under it, so the event has to
        // allow a handler to leave during its own raise.
        if (self) self->Hide();
    });
}

void RedecorObjectsCatalogPurchaseHint::ScaleIn(Platform::RectTransform* element, float delay) {
    if (!element) return;
    auto& transform = element->GetTransform();
    // Set at once and not by the tween, so that the element stays unseen during its delay.
    transform.SetLocalScale(Vector3::zero);
    ScaleTo(transform, Vector3::one, GameSettings::OpenElementTime, Tw::Ease::OutBack, this).SetDelay(delay);
}

void RedecorObjectsCatalogPurchaseHint::Hide() {
    if (!_isActive) return;
    _isActive = false;
    auto* root = _root.Get();
    if (root) root->SetInteractable(false);
    _tap.Reset();
    Tw::Tweens::Kill(this);
    Platform::ObjectRef<RedecorObjectsCatalogPurchaseHint> self(this);
    // Shared by both ways out: called directly when there is no root to animate, otherwise when
    // the sequence completes.
    const auto hidden = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    if (!root) {
        hidden();
        return;
    }
    Platform::ObjectRef<Platform::CanvasGroup> group(root);
    auto fade = Tw::Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                      [group](float alpha) {
                                          if (group) group->SetAlpha(alpha);
                                      },
                                      0.0f, 0.3f)
                    .SetUpdate(true)
                    .SetId(this);
    // The shrink is joined to the fade, so both run over the same 0.3 s and the object stays on
    // until they end.
    Tw::Tweens::CreateSequence()
        .Append(fade)
        .Join(ScaleTo(root->GetTransform(), Vector3::zero, 0.3f, Tw::Ease::InSine, this))
        .SetUpdate(true)
        .SetId(this)
        .OnComplete(hidden);
}

void RedecorObjectsCatalogPurchaseHint::OnEnable() {
    // Switched off while shown, it stopped listening; shown still, it listens again.
    if (_isActive) ListenToTaps();
}

void RedecorObjectsCatalogPurchaseHint::OnDisable() {
    // The input actions go with the game controller; without it there is nothing to leave.
    if (GameManager::Instance()) _tap.Reset();
}

void RedecorObjectsCatalogPurchaseHint::OnDestroy() {
    // The id is this object's own address, so nothing may keep running under it once the object is
    // gone.
    Tw::Tweens::Kill(this);
    _tap.Reset();
}

void RedecorTutorialsController::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_purchaseHint); }

void RedecorTutorialsController::ShowPurchaseHint() {
    if (auto* hint = _purchaseHint.Get()) hint->Show();
}

void RedecorTutorialsController::HidePurchaseHint() {
    if (auto* hint = _purchaseHint.Get()) hint->Hide();
}

}  // namespace Game
