#pragma once
// The praise after a finished piece of work: a caption drawn at random from its keys pops in and
// out, or a few smiley stickers pop in at random places and turns and out again; the callback
// runs at the end. A result may add a confetti burst with its feedback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "ui/kit/Confetti.h"

namespace Wendax::UI {

/// Tweens carry the handler as id and run on scaled game time. Every reference is optional. Main
/// thread.
class GoodJobHandler : public Platform::Component {
public:
    static constexpr float PopInTime = 0.5f;
    /// From the start of the pop-in to the start of the pop-out.
    static constexpr float ShowTime = 1.5f;
    static constexpr float PopOutTime = 0.5f;
    /// The latest a smile starts.
    static constexpr float SmilesSpread = 0.5f;
    /// The confetti's feedback (the gift-progress sound with haptics), installed by the game.
    static void SetConfettiFeedback(std::function<void()> feedback);
    static bool HasConfettiFeedback();

    GoodJobHandler() = default;
    GoodJobHandler(const GoodJobHandler& other)
        : Component(other), caption(other.caption), captionKeys(other.captionKeys), smiles(other.smiles), confetti(other.confetti),
          _minSmilesCount(other._minSmilesCount), _maxSmilesCount(other._maxSmilesCount) {}

    Platform::ObjectRef<Platform::Text> caption;
    std::vector<std::string> captionKeys;
    std::vector<Platform::ObjectRef<Platform::GameObject>> smiles;
    Platform::ObjectRef<Confetti> confetti;
    /// How many smiles show: min(smiles, a random whole number in [min, max)).
    std::int32_t _minSmilesCount = 3;
    std::int32_t _maxSmilesCount = 6;

    /// A random key's text on the caption: scaled in over 0.5 s (OutBack), out over 0.5 s
    /// (InBack) 1.5 s after the start; then hidden and `callback` (may be empty) called.
    void ShowGoodJob(std::function<void()> callback = nullptr);
    /// Some smiles, shuffled, each within 0.5 s: at a random place within the smiles' container
    /// (their parent's rectangle) and turn, in for 0.5 s, out 1 s later; `callback` once all are
    /// out.
    void ShowSmiles(std::function<void()> callback = nullptr);
    /// The confetti burst (when set) and its feedback.
    void PlayConfetti();
    int ConfettiPlayed() const { return _confettiPlayed; }
    /// Stops both at once and hides the caption and the smiles; no callback runs.
    void HideAll();
    /// The key the last ShowGoodJob drew; empty before.
    const std::string& LastCaptionKey() const { return _lastKey; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GoodJobHandler>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    /// The smiles' parent.
    Platform::GameObject* SmilesContainer() const;

    std::string _lastKey;
    int _confettiPlayed = 0;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::GoodJobHandler, "Wendax.UI.GoodJobHandler")
