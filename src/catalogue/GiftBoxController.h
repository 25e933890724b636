#pragma once
// The gift as a 3D box in the world: its fill follows the progress, it celebrates completion and
// opens onto the gift it holds, which then turns without end.
#include <functional>
#include <memory>
#include <string>

#include "catalogue/BaseGiftController.h"
#include "platform/core/Type.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/Confetti.h"
#include "ui/kit/GiftBox.h"
#include "ui/kit/Vfx.h"

namespace Game {

/// Every reference is optional. Main thread.
class GiftBoxController : public BaseGiftController {
public:
    GiftBoxController() = default;
    /// A copy takes the settings, not the gift made.
    GiftBoxController(const GiftBoxController& other)
        : BaseGiftController(other), _giftBox(other._giftBox), _giftHolder(other._giftHolder), _openGiftBoxVfx(other._openGiftBoxVfx),
          _confetti(other._confetti) {}

    bool IsProgressViewEmbedded() const override { return true; }
    /// Takes the gift's title and puts a copy of its box template under the holder, on this
    /// object's layer; a missing template is a warning naming its path, and nothing is made.
    void SetGift(GiftType giftType) override;
    /// The box grows to 1.5 after 0.2 s and plays its open-result animation: its events play the
    /// open effect, then swap the box for the turning gift, the confetti and the completion
    /// feedback, and run the callback.
    void OpenGiftBoxWithAnimation(std::function<void()> callback) override;
    /// The overlay goes to 1 over half the duration (out-sine) and back over the other half.
    void ShowGiftBlinkFx(float duration, float delay);
    const std::string& GiftTitle() const { return _giftTitle; }

    Platform::ObjectRef<Wendax::UI::GiftBox> _giftBox;
    /// Holds the opened gift; shown once the box has opened.
    Platform::ObjectRef<Platform::GameObject> _giftHolder;
    Platform::ObjectRef<Wendax::UI::Vfx> _openGiftBoxVfx;
    Platform::ObjectRef<Wendax::UI::Confetti> _confetti;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GiftBoxController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnProgressChanged(float value) override;
    /// The title, the progress view faded out, the box filled, a blink, then a bounce (1.6, 0.9,
    /// back) and the box's idle.
    void ShowCompleteFx() override;

private:
    void ShowGift(const std::function<void()>& callback);

    std::string _giftTitle;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::GiftBoxController, "Game.GiftBoxController")
