#pragma once
// The praise after a finished piece of work: a caption drawn at random from its keys pops in,
// or the smiles pop in one after another; each then pops out again and the callback runs. A
// result may add a confetti burst.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "ui/kit/Confetti.h"

namespace Wendax::UI {

/// Tweens carry the handler as id and run on unscaled time. Every reference is optional. Main thread.
class GoodJobHandler : public Platform::Component {
public:
    static constexpr float PopInTime = 0.3f;
    static constexpr float ShowTime = 1.0f;
    static constexpr float PopOutTime = 0.2f;
    /// The delay between two smiles.
    static constexpr float SmilesInterval = 0.1f;

    GoodJobHandler() = default;
    GoodJobHandler(const GoodJobHandler& other)
        : Component(other), caption(other.caption), captionKeys(other.captionKeys), smiles(other.smiles), confetti(other.confetti) {}

    Platform::ObjectRef<Platform::Text> caption;
    std::vector<std::string> captionKeys;
    std::vector<Platform::ObjectRef<Platform::GameObject>> smiles;
    Platform::ObjectRef<Confetti> confetti;

    /// A random key's text on the caption, popped in and out; `callback` (may be empty) at the end.
    void ShowGoodJob(std::function<void()> callback);
    /// The smiles in a random order, each popped in and out; `callback` after the last.
    void ShowSmiles(std::function<void()> callback);
    /// The confetti burst (when set).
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
    std::string _lastKey;
    int _confettiPlayed = 0;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::GoodJobHandler, "Wendax.UI.GoodJobHandler")
