#pragma once
// The "good job" moment of a result: smiles rising over the screen, with an optional confetti
// burst. In its least form the smiles are a wait of their duration on game time.
#include <functional>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "ui/kit/Confetti.h"

namespace Wendax::UI {

/// Main thread.
class GoodJobHandler : public Platform::Component {
public:
    static constexpr float DefaultSmilesDuration = 1.0f;

    GoodJobHandler() = default;
    GoodJobHandler(const GoodJobHandler& other) : Component(other), _confetti(other._confetti), _smilesDuration(other._smilesDuration) {}

    /// The confetti burst (when set).
    void PlayConfetti();
    /// The smiles; `finished` once they are over (not when the handler goes first).
    void ShowSmiles(std::function<void()> finished);
    int ConfettiPlayed() const { return _confettiPlayed; }
    int SmilesShown() const { return _smilesShown; }

    Platform::ObjectRef<Confetti> _confetti;
    float _smilesDuration = DefaultSmilesDuration;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GoodJobHandler>(*this); }
    void OnDestroy() override { _smiles.Kill(); }

private:
    int _confettiPlayed = 0;
    int _smilesShown = 0;
    Platform::Tweening::Tween _smiles;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::GoodJobHandler, "Wendax.UI.GoodJobHandler")
