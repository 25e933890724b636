#pragma once
// The gift shown inside the interface: a 3D gift view stretched over the controller whose fill
// follows the progress, with a bounce, confetti and a turning gift on completion.
#include <functional>
#include <memory>
#include <string>

#include "catalogue/BaseGiftController.h"
#include "catalogue/UI3DGiftView.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/Confetti.h"

namespace Game {

/// Every reference is optional. Main thread.
class GiftItemController : public BaseGiftController {
public:
    GiftItemController() = default;
    /// A copy takes the settings, not the view made.
    GiftItemController(const GiftItemController& other)
        : BaseGiftController(other), _defaultGift(other._defaultGift), _confetti(other._confetti) {}

    bool IsProgressViewEmbedded() const override { return false; }
    /// The item template of the type from the resources (the default one, with a warning naming
    /// the path, when missing) and the type's title.
    void SetGift(GiftType giftType) override;
    /// A copy of the template (the default one when null) stretched over the controller, at the
    /// controller's progress.
    void SetGift(const UI3DGiftView* view, std::string title);
    /// Nothing to open: the callback runs at once.
    void OpenGiftBoxWithAnimation(std::function<void()> callback) override;
    UI3DGiftView* Gift() const { return _gift.Get(); }
    const std::string& GiftTitle() const { return _giftTitle; }

    Platform::ObjectRef<UI3DGiftView> _defaultGift;
    Platform::ObjectRef<Wendax::UI::Confetti> _confetti;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GiftItemController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Without a view yet, the default one.
    void Start() override;
    void OnProgressChanged(float value) override;
    /// The title, the view full, a blink, the confetti, then a bounce of its rectangle (1.4, 0.9,
    /// back) on scaled time, after which the gift turns without end.
    void ShowCompleteFx() override;

private:
    Platform::ObjectRef<UI3DGiftView> _gift;
    std::string _giftTitle;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::GiftItemController, "Game.GiftItemController")
