#pragma once
// The promo's frame: plays the next promoted app's creative and sends a click through.
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace ZentrikSdk {

/// On the object of its video player (and of the button that clicks it). Main thread.
class QorPromoView final : public Platform::Component {
public:
    /// The frame, shown once the creative is prepared.
    Platform::ObjectRef<Platform::GameObject> box;
    Platform::ObjectRef<Platform::VideoPlayer> videoPlayer;

    /// Binds itself on first use (the button, the player's events; the frame hidden), then plays
    /// the promo's next ready creative.
    void Show();
    /// Stops the player and hides the frame.
    void Hide();
    /// The promo's click, while the frame is shown.
    void Click();

private:
    void Bind();
    void OnPrepared();
    void OnVideoError(const std::string& message);

    bool _bound = false;
    Platform::Subscription _click;
    Platform::Subscription _prepared;
    Platform::Subscription _error;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::QorPromoView, "ZentrikSdk.QorPromoView")
