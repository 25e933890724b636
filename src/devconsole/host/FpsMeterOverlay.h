#pragma once
// The frame-rate meter on the console's overlay: the rate of the last measuring interval and a
// smoothed mean, movable, shown or hidden by the "FPS" toolbar toggle, both remembered.
#include <memory>
#include <vector>

#include "devconsole/host/IDevConsoleDesigner.h"
#include "devconsole/host/InternalResources.h"
#include "devconsole/host/UiMovableObject.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace Vornis::DevConsole {

/// Made from "FpsMeter/FpsMeterOverlay". Measures on unscaled and real time, so it goes on while
/// the console freezes the game. Main thread only.
class FpsMeterOverlay final : public Platform::Component,
                              public IConsoleOverlayWidget,
                              public IConsoleTemplate,
                              public Platform::IPointerDownHandler,
                              public Platform::IPointerUpHandler {
public:
    static constexpr const char* PositionKey = "FpsMeter.Position";
    static constexpr const char* OverlayVisibleKey = "FpsMeter.OverlayVisible";
    /// Real seconds after showing before the mean is shown.
    static constexpr double MeanDelay = 2.0;
    static constexpr float HighlightAlpha = 0.7f;

    std::shared_ptr<const Platform::Sprite> _toolbarIcon;
    Platform::ObjectRef<UiMovableObject> _movableObject;
    Platform::ObjectRef<Platform::Image> _background;
    Platform::ObjectRef<Platform::Text> _peakFpsView;
    Platform::ObjectRef<Platform::Text> _meanFpsView;
    float _measurementInterval = 0.5f;

    FpsMeterOverlay() = default;
    FpsMeterOverlay(const FpsMeterOverlay& other);

    /// The initialise action: normal alpha, the toolbar toggle, the stored-position keeper, then
    /// the stored (or default) visibility and place, neither stored again.
    void Init(IDevConsoleDesigner& designer);

    FpsMeterOverlay& SetOverlayVisibleByDefault(bool value) {
        _visible = value;
        return *this;
    }
    FpsMeterOverlay& SetDefaultPosition(Platform::Vector2 position, Platform::Vector2 anchor) {
        _position = position;
        _anchor = anchor;
        return *this;
    }
    FpsMeterOverlay& SetDefaultPosition(Platform::Vector2 position) { return SetDefaultPosition(position, {0.5f, 0.5f}); }

    Platform::RectTransform& RectTransform() const override;
    bool Visible() const override { return _visible; }
    void SetVisible(bool value) override { SetVisible(value, false); }
    void SetVisible(bool visible, bool keep);
    Platform::Vector2 Position() const;
    void SetPosition(Platform::Vector2 position) { SetPosition(position, {0.5f, 0.5f}, false); }
    void SetPosition(Platform::Vector2 position, bool keep) { SetPosition(position, {0.5f, 0.5f}, keep); }
    void SetPosition(Platform::Vector2 position, Platform::Vector2 anchor, bool keep);
    void HighlightBackground(float seconds) { _backgroundFadeTime = seconds; }
    UI::ToolbarToggleButton* ToolbarToggle() const { return _toolbarToggle.Get(); }
    bool Initialized() const { return _initialized; }
    float PeakFps() const { return _peakFps; }
    float MeanFps() const { return _meanFps; }
    bool IsMeanFpsAvailable() const { return _isMeanFpsAvailable; }
    /// Unscaled seconds of the interval being measured (0 right after one ended).
    float IntervalTime() const { return _time; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FpsMeterOverlay>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Every showing restarts the measurement with a fresh mean delay.
    void OnEnable() override;
    void LateUpdate() override;

private:
    UiMovableObject& Movable() const;
    void UpdateTexts();

    bool _visible = true;
    Platform::Vector2 _position{150, 100};
    Platform::Vector2 _anchor{0, 0};
    Platform::ObjectRef<UI::ToolbarToggleButton> _toolbarToggle;
    bool _initialized = false;
    float _backgroundNormalAlpha = 1.0f;
    float _backgroundFadeTime = 0;
    int _framesCount = 0;
    float _time = 0;
    double _lastTs = 0;
    float _peakFps = 0;
    float _meanFps = 0;
    bool _isMeanFpsAvailable = false;
    double _meanAvailableAt = 0;
    bool _meanTimerRunning = false;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Vornis::DevConsole

namespace Vornis::DevConsole::FpsMeterOverlayExtensions {

/// Makes the meter from its resource, puts it on the overlay and queues its initialisation.
FpsMeterOverlay& AddFpsMeterOverlay(IDevConsoleDesigner& designer);

}  // namespace Vornis::DevConsole::FpsMeterOverlayExtensions

PLATFORM_TYPE_NAME(Vornis::DevConsole::FpsMeterOverlay, "Vornis.DevConsole.FpsMeterOverlay")
