/*
 * Shows praise by tweening the scale of a caption or of a random few smile images, and calls back
 * once the last tween ends. The tweens carry the handler as their id, so HideAll and OnDestroy can
 * stop them together. Their callbacks hold object handles, because an object may be gone by the
 * time a tween gets to it. With nothing to show, the callback runs at once, before the show method
 * returns. PlayConfetti starts no tween here, and its feedback is one function shared by all
 * handlers.
 */
#include "ui/kit/GoodJobHandler.h"

#include <algorithm>

#include "framework/Random.h"
#include "platform/core/ProcessState.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizationService.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

// Returned by reference so that setting and reading use the same slot. The registration, made on
// first use, lets a reset of the UI layer's process state clear it.
std::function<void()>& ConfettiFeedback() {
    static std::function<void()> feedback;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Ui, [] { feedback = nullptr; });
    return feedback;
}

/// A whole number of degrees in [-30, 30).
float RandomTurn() { return static_cast<float>(Tovik::Random::Range(-30, 30)); }

// Turns about z only: each step writes x and y as 0. If the object is gone, the getter gives 0 and
// the setter does nothing.
Tw::Tween TurnTo(Platform::Transform& transform, float degrees, float duration) {
    Platform::ObjectRef<Platform::GameObject> handle(&transform.GetGameObject());
    return Tw::Tweens::To<float>([handle] { return handle ? handle->GetTransform().LocalEulerAngles().z : 0.0f; },
                                 [handle](float z) {
                                     if (auto* object = handle.Get()) object->GetTransform().SetLocalEulerAngles({0, 0, z});
                                 },
                                 degrees, duration);
}

}  // namespace

void GoodJobHandler::SetConfettiFeedback(std::function<void()> feedback) { ConfettiFeedback() = std::move(feedback); }
bool GoodJobHandler::HasConfettiFeedback() { return static_cast<bool>(ConfettiFeedback()); }

void GoodJobHandler::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(caption);
    for (auto& smile : smiles) remap.Remap(smile);
    remap.Remap(confetti);
}

// The count rises even when there is neither a burst nor feedback.
void GoodJobHandler::PlayConfetti() {
    ++_confettiPlayed;
    if (auto* burst = confetti.Get()) {
        burst->GetGameObject().SetActive(true);
        burst->Show();
    }
    if (const auto& feedback = ConfettiFeedback()) feedback();
}

void GoodJobHandler::ShowGoodJob(std::function<void()> callback) {
    auto* text = caption.Get();
    if (!text || captionKeys.empty()) {
        if (callback) callback();
        return;
    }
    _lastKey = captionKeys[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(captionKeys.size())))];
    auto& localization = Localization::LocalizationService::Instance();
    text->SetText(localization.IsReady() ? localization.GetLocalizedString(_lastKey) : _lastKey);
    auto& banner = text->GetGameObject();
    banner.SetActive(true);
    auto& transform = banner.GetTransform();
    transform.SetLocalScale(Vector3::zero);
    Platform::ObjectRef<Platform::GameObject> handle(&banner);
    UITweens::LocalScaleTo(transform, Vector3::one, PopInTime).SetEase(Tw::Ease::OutBack).SetId(this);
    // The delay counts from the call: in from 0 to 0.5 s, held until 1.5 s, out by 2 s.
    UITweens::LocalScaleTo(transform, Vector3::zero, PopOutTime)
        .SetEase(Tw::Ease::InBack)
        .SetDelay(ShowTime)
        .SetId(this)
        .OnComplete([handle, done = std::move(callback)] {
            // Hidden before the callback, so a callback that shows the caption again isn't undone.
            // The callback runs even if the banner is gone.
            if (auto* object = handle.Get()) object->SetActive(false);
            if (done) done();
        });
}

void GoodJobHandler::ShowSmiles(std::function<void()> callback) {
    std::vector<Platform::GameObject*> images;
    for (auto& smile : smiles)
        if (auto* object = smile.Get()) images.push_back(object);
    Platform::GameObject* container = SmilesContainer();
    if (container) container->SetActive(true);
    for (auto* image : images) image->SetActive(false);
    // Limits 3 and 6 draw 3, 4 or 5. The inner max keeps the range from being empty: 4 and 2
    // become [4, 5), which gives 4.
    const int drawn = Tovik::Random::Range(_minSmilesCount, std::max(_maxSmilesCount, _minSmilesCount + 1));
    // A negative draw becomes 0 before the cast, which would otherwise wrap to a huge count.
    const auto count = std::min(images.size(), static_cast<std::size_t>(std::max(drawn, 0)));
    if (count == 0) {
        if (callback) callback();
        return;
    }
    // Shuffles from the back, so the first `count` entries are a random pick that takes no entry
    // twice.
    for (std::size_t i = images.size(); i > 1; --i)
        std::swap(images[i - 1], images[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(i)))]);
    const auto* area = container ? container->GetComponent<Platform::RectTransform>() : nullptr;
    const Platform::Vector2 half = area ? area->GetRect().Size() * 0.5f : Platform::Vector2::zero;
    // Shared by the sequences, which end in no fixed order; the one that brings it to 0 runs the
    // callback.
    auto remaining = std::make_shared<std::size_t>(count);
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    for (std::size_t i = 0; i < count; ++i) {
        auto& image = *images[i];
        const float start = Tovik::Random::Range(0.0f, SmilesSpread);
        image.SetActive(true);
        auto& transform = image.GetTransform();
        transform.SetLocalScale(Vector3::zero);
        transform.SetLocalEulerAngles({0, 0, RandomTurn()});
        if (auto* rect = image.GetComponent<Platform::RectTransform>())
            rect->SetAnchoredPosition({Tovik::Random::Range(-half.x, half.x), Tovik::Random::Range(-half.y, half.y)});
        Platform::ObjectRef<Platform::GameObject> handle(&image);
        auto sequence = Tw::Tweens::CreateSequence();
        sequence.Insert(start, UITweens::LocalScaleTo(transform, Vector3::one, PopInTime).SetEase(Tw::Ease::OutBack));
        sequence.Insert(start, TurnTo(transform, RandomTurn(), PopInTime).SetEase(Tw::Ease::OutBack));
        // A start of 0.2 s gives in from 0.2 to 0.7 s and out from 1.2 to 1.7 s; the hiding is
        // appended after that.
        sequence.Insert(start + 1.0f, UITweens::LocalScaleTo(transform, Vector3::zero, PopOutTime).SetEase(Tw::Ease::OutQuad));
        sequence.AppendCallback([handle] {
            if (auto* object = handle.Get()) object->SetActive(false);
        });
        sequence.SetId(this).OnComplete([remaining, done] {
            if (--*remaining == 0 && *done) (*done)();
        });
    }
}

void GoodJobHandler::HideAll() {
    Tw::Tweens::Kill(this);
    if (auto* text = caption.Get()) text->GetGameObject().SetActive(false);
    for (auto& smile : smiles)
        if (auto* object = smile.Get()) object->SetActive(false);
    // The smiles' container too, unless it also holds the banner or the handler, which must stay
    // able to show.
    if (auto* container = SmilesContainer(); container && container != &GetGameObject()) {
        auto* text = caption.Get();
        if (!text || !text->GetGameObject().IsChildOf(*container)) container->SetActive(false);
    }
    if (auto* burst = confetti.Get()) burst->GetGameObject().SetActive(false);
}

// Only the first live smile is asked, so the smiles are expected to share one parent.
Platform::GameObject* GoodJobHandler::SmilesContainer() const {
    for (const auto& smile : smiles)
        if (auto* object = smile.Get()) return object->Parent();
    return nullptr;
}

// The pending callbacks would otherwise still run, the caller's among them, after the handler is
// gone.
void GoodJobHandler::OnDestroy() { Tw::Tweens::Kill(this); }

}  // namespace Wendax::UI
