#pragma once
// The alert the framework shows: a panel with a text and a loading indicator over a shade.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/screens/Alert.h"

namespace Wendax {

/// Appearing: the shade fades in to its authored colour (0.2 s, without a shade it is clear),
/// the panel fades in (0.3 s, out-cubic) and rises 200 units into place (0.3 s, out-expo); with
/// a duration it closes that long after the fade-in. Closing: the shade fades out (0.2 s,
/// in-cubic), the panel sinks (0.3 s, in-expo) and fades out (0.35 s, in-cubic), after which the
/// alert's object is destroyed. All on unscaled time; the alert's tweens die with it.
class CommonAlert : public Alert {
public:
    static constexpr float ShadeFadeDuration = 0.2f;
    static constexpr float AppearDuration = 0.3f;
    static constexpr float DisappearFadeDuration = 0.35f;
    static constexpr float HiddenOffset = 200.0f;

    CommonAlert() = default;
    CommonAlert(const CommonAlert&) = default;

    // The six references the template provides.
    void SetContent(Platform::GameObject* content) { _content = content; }
    void SetContentCanvasGroup(Platform::CanvasGroup* group) { _contentCanvasGroup = group; }
    void SetShade(Platform::Image* shade) { _shade = shade; }
    void SetTextView(Localization::UIText* text) { _textView = text; }
    void SetLocalizedText(Localization::LocalizedTextModule* text) { _localizedText = text; }
    void SetLoadingIndicator(Platform::GameObject* indicator) { _loadingIndicator = indicator; }
    Platform::GameObject* Content() const { return _content.Get(); }
    Platform::CanvasGroup* ContentCanvasGroup() const { return _contentCanvasGroup.Get(); }
    Platform::Image* Shade() const { return _shade.Get(); }
    Localization::UIText* TextView() const { return _textView.Get(); }
    Platform::GameObject* LoadingIndicator() const { return _loadingIndicator.Get(); }

protected:
    void OnShow() override;
    void OnClose() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CommonAlert>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void ShowText();

    Platform::ObjectRef<Platform::GameObject> _content;
    Platform::ObjectRef<Platform::CanvasGroup> _contentCanvasGroup;
    Platform::ObjectRef<Platform::Image> _shade;
    Platform::ObjectRef<Localization::UIText> _textView;
    Platform::ObjectRef<Localization::LocalizedTextModule> _localizedText;
    Platform::ObjectRef<Platform::GameObject> _loadingIndicator;
    Platform::Vector3 _visiblePosition;
    Platform::Vector3 _invisiblePosition;
    Platform::Color _shadeColor;
};

}  // namespace Wendax
