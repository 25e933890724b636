#pragma once
// The submitted design's picture over everything: the result screen opens the popup as it submits
// the design, the popup stays across the return to the map, and the strip's refresh that moves the
// contest into voting flies the picture into the contest's panel (shrinking, fading, one full
// turn) and closes the popup. Its scene is the content document
// "assets/Local/LiveOpsScreenshotPreviewPopup.json".
#include <memory>
#include <optional>

#include "narrative/actions/IngameActions.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/UserDesignScreenshotData.h"
#include "ui/screens/UIScreen.h"

namespace Game {

class LiveOpsSlot;

/// The picture widget of the popup. Main thread.
class UILiveopsScreenshotPreview final : public Platform::Component {
public:
    static constexpr float ShowDuration = 0.3f;
    static constexpr float FlightDuration = 0.3f;
    static constexpr float FlightScale = 0.5f;
    /// The one-go form's appearance.
    static constexpr float QuickShowDuration = 0.2f;

    /// Grows and fades the picture in from nothing.
    void ShowScreenshotPreview(std::shared_ptr<const Platform::Sprite> sprite);
    /// Flies the picture onto the slot's panel (its position moved right by half its width); the
    /// task ends as the flight does (at once without a panel), the container hidden.
    Platform::Task<void> MoveScreenshotPreview(const LiveOpsSlot& slot);
    /// Shows the slot contest's own design picture and flies it in, in one go.
    Platform::Task<void> ShowScreenshotPreview(const LiveOpsSlot& slot);

    Platform::ObjectRef<Platform::RectTransform> _screenshotPreviewContainer;
    Platform::ObjectRef<Platform::CanvasGroup> _screenshotPreviewCanvasGroup;
    Platform::ObjectRef<Platform::Image> _screenshotPreviewImage;

protected:
    void OnDestroy() override;

private:
    /// The panel's landing point; none without a panel.
    static std::optional<Platform::Vector3> LandingPoint(const LiveOpsSlot& slot);
    /// The four tweens of the flight, joined at `at` of the sequence.
    void AddFlight(Platform::Tweening::Sequence& sequence, float at, Platform::Vector3 landing);
    Platform::Task<void> Play(Platform::Tweening::Sequence sequence);
};

struct LiveOpsScreenshotPreviewPopupInput {
    std::optional<UserDesignScreenshotData> LevelViewAfter;
};

/// Loaded as the scene "LiveOpsScreenshotPreviewPopup". The strip's refresh does not count it as
/// an open screen. Main thread.
class LiveOpsScreenshotPreviewPopup final
    : public Wendax::UIScreen<LiveOpsScreenshotPreviewPopup, LiveOpsScreenshotPreviewPopupInput>,
      public IContestsScreenshotPreviewScreen {
public:
    static constexpr const char* SceneName = "LiveOpsScreenshotPreviewPopup";

    static void Open(UserDesignScreenshotData picture);
    /// Flies the picture into the slot's panel, then closes.
    Platform::Task<void> MoveScreenshotPreview(const LiveOpsSlot& slot);
    void InternalClose();
    void ForceClose() { InternalClose(); }

    Platform::ObjectRef<UILiveopsScreenshotPreview> _screenshotPreview;

protected:
    void OnLoaded(const LiveOpsScreenshotPreviewPopupInput& parameters) override;

private:
    Platform::Task<void> LoadPicture();

    LiveOpsScreenshotPreviewPopupInput _parameters;
    bool _closing = false;
};

namespace LiveOpsScreenshotPreviewContent {
/// Registers the popup's scene with the screen documents (the composition root calls it once).
void Register();
void BuildPopup(Platform::GameObject& root);
}  // namespace LiveOpsScreenshotPreviewContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UILiveopsScreenshotPreview, "Game.UILiveopsScreenshotPreview")
PLATFORM_TYPE_NAME(Game::LiveOpsScreenshotPreviewPopup, "Game.LiveOpsScreenshotPreviewPopup")
