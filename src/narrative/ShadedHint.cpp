#include "narrative/ShadedHint.h"

#include <utility>

#include "platform/scene/GameObject.h"

namespace Game {

void ShadedHint::Show(Platform::RectTransform& target, bool trackTarget, const std::string& text,
                      std::function<void()> callback) {
    _target = &target;
    _trackTarget = trackTarget;
    _callback = std::move(callback);
    if (auto* label = _text.Get()) label->SetText(text);
    _shown = true;
    GetGameObject().SetActive(true);
}

void ShadedHint::Hide() {
    if (!_shown) return;
    _shown = false;
    _target = nullptr;
    // Taken first: the callback may show the next hint.
    auto callback = std::exchange(_callback, {});
    GetGameObject().SetActive(false);
    if (callback) callback();
}

}  // namespace Game
