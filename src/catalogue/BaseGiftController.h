#pragma once
// The base of the gift controllers: the gift's progress in its text and its animated fill, the
// title's entrance and the opened gift's endless turn. Sequences it starts carry it as their id.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/GiftUtils.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Platform {
class Transform;
}

namespace Game {

/// Main thread.
class BaseGiftController : public Platform::Component {
public:
    float Progress() const { return _progress; }
    /// Stores it; the progress view shows "<n>%" with value × 100 truncated; then OnProgressChanged.
    void SetProgress(float value);
    /// One sequence on unscaled time, eased out-quad as a whole: the delay when positive, the
    /// progress tweened to the target clamped to [0, 1], the completion effect when the target
    /// is 1 or more, 0.3 s, then the callback.
    void SetProgressWithAnimation(float giftProgress, float delay, float duration, std::function<void()> callback = {});

    virtual bool IsProgressViewEmbedded() const = 0;
    virtual void SetGift(GiftType giftType) = 0;
    virtual void OpenGiftBoxWithAnimation(std::function<void()> callback) = 0;

    Platform::ObjectRef<Platform::Text> _caption;
    Platform::ObjectRef<Platform::Text> _progressView;
    Platform::Vector3 _rotationAxis{0, 1, 0};
    /// Degrees per second.
    float _rotationAngularSpeed = 45;

protected:
    BaseGiftController() = default;
    BaseGiftController(const BaseGiftController& other);
    void RemapReferences(const Platform::ObjectRemap& remap) override;

    virtual void OnProgressChanged(float value) = 0;
    virtual void ShowCompleteFx() = 0;
    /// Kills every sequence carrying this controller.
    void OnDestroy() override;

    /// Without a caption nothing; otherwise the caption fades out over 0.1 s, takes the title and
    /// fades back in over 0.3 s, while after 0.1 s it grows from 0.8 to 1 over 0.4 s (out-back).
    void ShowGiftTitle(const std::string& title);
    /// Turns the transform about the rotation axis in its own space, every frame, without end.
    void RotateFxRoutine(Platform::Transform& transform);

private:
    float _progress = 0;
};

}  // namespace Game
