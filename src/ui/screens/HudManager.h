#pragma once
// The framework's HUD shell: canvas, roots for panels and overlays, currency counters and the
// transit shadow. The game's HUD derives from it.
#include <functional>
#include <memory>
#include <vector>

#include "framework/PolymorphicComponentSingleton.h"
#include "framework/records/CurrencyDefinition.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/CurrencyControl.h"
#include "ui/screens/UIShadow.h"

namespace Wendax {

/// One HUD in the loaded scenes; its fields are set in the scene (build the object inactive, set
/// them, then activate it). Main thread only.
class HudManager : public PolymorphicComponentSingleton<HudManager> {
public:
    /// Seconds between the shadow covering the screen and ShowTransitShadow's callback.
    static constexpr float TransitShadowPostDelay = 0.2f;

    /// The HUD of the loaded scenes, found once and cached. NullReferenceException naming the
    /// type when there is none.
    static HudManager& Instance();

    Platform::Canvas* Canvas() const { return _canvas.Get(); }
    Platform::CanvasScaler* CanvasScaler() const { return _canvasScaler.Get(); }
    Platform::RectTransform* RootTransform() const { return _rootTransform.Get(); }
    Platform::RectTransform* OverlayRootTransform() const { return _overlayRootTransform.Get(); }
    /// The canvas transform's local x scale (1 without one).
    float GlobalUIScale() const;

    /// The shadow fades in after `delay`; the callback follows 0.2 s after it covers the screen.
    /// A game's HUD may cover the screen with a cover of its own.
    virtual void ShowTransitShadow(std::function<void()> callback, float delay);
    /// The shadow covers at once and fades out after `delay`; then the callback.
    virtual void HideTransitShadow(std::function<void()> callback, float delay);
    void EnableTransitShadow(bool enable);
    /// Enables or disables the canvas and its scaler together.
    void SetCanvasVisible(bool isVisible);
    /// The definition at the index, or null for an index outside the list.
    CurrencyDefinition* GetCurrencyDefinition(int idx) const;
    /// The counter at the index, or null for an index outside the list (or a destroyed counter).
    CurrencyControl* GetCurrencyControl(int idx) const;

    // Scene set-up.
    void SetCanvas(Platform::Canvas* canvas) { _canvas = canvas; }
    void SetCanvasScaler(Platform::CanvasScaler* scaler) { _canvasScaler = scaler; }
    void SetCanvasTransform(Platform::RectTransform* rect) { _canvasTransform = rect; }
    void SetRootTransform(Platform::RectTransform* rect) { _rootTransform = rect; }
    void SetOverlayRootTransform(Platform::RectTransform* rect) { _overlayRootTransform = rect; }
    void SetCurrencies(std::vector<std::shared_ptr<CurrencyDefinition>> definitions,
                       std::vector<Platform::ObjectRef<CurrencyControl>> controls);
    void SetShadow(UIShadow* shadow) { _shadow = shadow; }

protected:
    /// Pairs each existing counter with its definition (value 0); with lists of different
    /// lengths logs "HUD Manager: Wrong currencies setup. Each definition should be paired with a
    /// control!" and initialises none. Overrides call the base.
    void Awake() override;
    /// A copy of a HUD template points into its own tree. Overrides call the base.
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    UIShadow& Shadow() const;

    Platform::ObjectRef<Platform::Canvas> _canvas;
    Platform::ObjectRef<Platform::CanvasScaler> _canvasScaler;
    Platform::ObjectRef<Platform::RectTransform> _canvasTransform;
    Platform::ObjectRef<Platform::RectTransform> _rootTransform;
    Platform::ObjectRef<Platform::RectTransform> _overlayRootTransform;
    std::vector<std::shared_ptr<CurrencyDefinition>> _currencyDefinitions;
    std::vector<Platform::ObjectRef<CurrencyControl>> _currencyControls;
    Platform::ObjectRef<UIShadow> _shadow;
};

}  // namespace Wendax
