#pragma once
// The toast's view: a short message that fades in, stays and fades out.
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace ZentrikSdk {

/// Where a toast stands: the same numbering as the layout's child alignments.
enum class ToastPosition {
    TopLeft = 0, TopCenter = 1, TopRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    BottomLeft = 6, BottomCenter = 7, BottomRight = 8
};

/// Fades on game time. Main thread.
class UIZentrikToast final : public Platform::Component {
public:
    static constexpr std::size_t MaxTextLength = 300;

    Platform::ObjectRef<Platform::CanvasGroup> uiCanvasGroup;
    Platform::ObjectRef<Platform::VerticalLayoutGroup> uiContentVerticalLayoutGroup;
    Platform::ObjectRef<Platform::Image> uiImage;
    Platform::ObjectRef<Platform::Text> uiText;
    /// Seconds of each fade; 0 or less fades at once.
    float fadeDuration = 0.3f;

    /// A text past MaxTextLength characters is cut there and "..." follows. The toast in progress
    /// is dismissed; this one fades in from alpha 0, stays `duration` seconds and fades out.
    UIZentrikToast() = default;
    /// A template's copy: its settings and parts, not a fade in progress.
    UIZentrikToast(const UIZentrikToast& other);

    void Show(const std::string& text, float duration, Platform::Color color, ToastPosition position);
    /// Stops the fades; alpha 0.
    void Dismiss();

    /// The text as the toast shows it.
    static std::string Shortened(const std::string& text);
    /// The alpha `elapsed` seconds into a fade from `from` to `to` over `duration`.
    static float Fade(float from, float to, float duration, double elapsed);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UIZentrikToast>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Phase { FadeIn, Wait, FadeOut };
    /// One step of the fades at game time `now`; false once the toast has faded out.
    bool Step(double now);
    void SetAlpha(float alpha);

    Phase _phase = Phase::FadeIn;
    double _phaseStart = 0;
    float _duration = 0;
    Platform::RoutineHandle _fade;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::UIZentrikToast, "ZentrikSdk.UIZentrikToast")
