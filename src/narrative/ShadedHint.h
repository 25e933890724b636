#pragma once
// The HUD's text hint: a shade with a hole over one UI element and a localized sentence above or
// below it, until the player taps anywhere on it (or presses back).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/IBackButtonHandler.h"
#include "game/HudNeighbours.h"
#include "platform/core/Type.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/RectHoleImage.h"

namespace Game {

/// The hint's shade is the RectHoleImage on its own object (its local space is the hint's).
/// Hidden, shown, hiding (0.3 s when animated), hidden; the callback of a show runs once, when
/// its hiding finishes. Main thread.
class ShadedHint final : public Platform::Component,
                         public IShadedHint,
                         public Wendax::IBackButtonHandler,
                         public Platform::IPointerClickHandler {
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float TextFadeDelay = 0.1f;
    /// The text's anchor height when it does not have to move.
    static constexpr float DefaultTextAnchor = 0.7f;

    struct ShowOptions {
        Platform::ObjectRef<Platform::RectTransform> Target;
        bool TargetTrackingEnabled = false;
        /// A localization key.
        std::string TextKey;
        float Margin = 80.0f;
        float Padding = 0.0f;
        bool Animate = false;
        std::function<void()> Callback;
        /// The target's rectangle when last computed (hint space), kept when the target is gone.
        Platform::Rect LastRect;
    };

    ShadedHint() = default;
    ShadedHint(const ShadedHint& other) : Component(other), _shade(other._shade), _text(other._text), _localizedText(other._localizedText) {}
    ~ShadedHint() override;

    void SetParts(Wendax::UI::RectHoleImage* shade, Platform::Text* text, Wendax::Localization::LocalizedTextModule* localizedText) {
        _shade = shade;
        _text = text;
        _localizedText = localizedText;
    }

    /// Nothing without options; a show while shown replaces the options (the earlier callback
    /// is then never run).
    void Show(std::optional<ShowOptions> options);
    /// Margin 80, padding 0, animated.
    void Show(Platform::RectTransform& target, bool trackTarget, const std::string& textKey, std::function<void()> callback) override;
    void Hide();
    bool Visible() const { return GetGameObject().ActiveSelf(); }
    void SetVisible(bool visible) { GetGameObject().SetActive(visible); }
    bool IsShown() const { return _showOptions.has_value(); }
    const std::optional<ShowOptions>& Options() const { return _showOptions; }

    /// Gives the text its key and places it above or below the hole, where it fits.
    void SetText(const std::string& key);

    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ShadedHint>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_shade);
        remap.Remap(_text);
        remap.Remap(_localizedText);
    }
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateHole();
    void Finish();
    void Register(bool registered);
    void SetTextAlpha(float alpha);

    Platform::ObjectRef<Wendax::UI::RectHoleImage> _shade;
    Platform::ObjectRef<Platform::Text> _text;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _localizedText;
    std::optional<ShowOptions> _showOptions;
    bool _tracking = false;
    bool _registered = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ShadedHint, "Game.ShadedHint")
