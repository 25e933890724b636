#include "ui/kit/GoodJobHandler.h"

#include <algorithm>

#include "framework/Random.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/localization/LocalizationService.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

/// Pops the object in and out after `delay`, then hides it; `done` (may be empty) at the end.
void PopInAndOut(Platform::GameObject& object, const void* id, float delay, std::function<void()> done) {
    object.SetActive(true);
    auto& transform = object.GetTransform();
    transform.SetLocalScale(Vector3::zero);
    UITweens::LocalScaleTo(transform, Vector3::one, GoodJobHandler::PopInTime).SetEase(Tw::Ease::OutBack).SetDelay(delay).SetUpdate(true).SetId(id);
    Platform::ObjectRef<Platform::GameObject> handle(&object);
    UITweens::LocalScaleTo(transform, Vector3::zero, GoodJobHandler::PopOutTime)
        .SetEase(Tw::Ease::InBack)
        .SetDelay(delay + GoodJobHandler::PopInTime + GoodJobHandler::ShowTime)
        .SetUpdate(true)
        .SetId(id)
        .OnComplete([handle, done = std::move(done)] {
            if (handle) handle->SetActive(false);
            if (done) done();
        });
}

}  // namespace

void GoodJobHandler::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(caption);
    for (auto& smile : smiles) remap.Remap(smile);
    remap.Remap(confetti);
}

void GoodJobHandler::PlayConfetti() {
    ++_confettiPlayed;
    if (auto* burst = confetti.Get()) burst->Show();
}

void GoodJobHandler::ShowGoodJob(std::function<void()> callback) {
    auto* text = caption.Get();
    if (!text || captionKeys.empty()) {
        if (callback) callback();
        return;
    }
    Tw::Tweens::Kill(this);
    _lastKey = captionKeys[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(captionKeys.size())))];
    auto& localization = Localization::LocalizationService::Instance();
    text->SetText(localization.IsReady() ? localization.GetLocalizedString(_lastKey) : _lastKey);
    PopInAndOut(text->GetGameObject(), this, 0, std::move(callback));
}

void GoodJobHandler::ShowSmiles(std::function<void()> callback) {
    std::vector<Platform::GameObject*> shown;
    for (auto& smile : smiles)
        if (auto* object = smile.Get()) shown.push_back(object);
    if (shown.empty()) {
        if (callback) callback();
        return;
    }
    for (std::size_t i = shown.size(); i > 1; --i)
        std::swap(shown[i - 1], shown[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(i)))]);
    for (std::size_t i = 0; i < shown.size(); ++i)
        PopInAndOut(*shown[i], this, SmilesInterval * static_cast<float>(i), i + 1 == shown.size() ? std::move(callback) : nullptr);
}

void GoodJobHandler::HideAll() {
    Tw::Tweens::Kill(this);
    if (auto* text = caption.Get()) text->GetGameObject().SetActive(false);
    for (auto& smile : smiles)
        if (auto* object = smile.Get()) object->SetActive(false);
}

void GoodJobHandler::OnDestroy() { Tw::Tweens::Kill(this); }

}  // namespace Wendax::UI
