#pragma once
// A praise or scold that pops up with a bounce and an outline glow, then hides by itself after a
// time or stays until hidden. Nothing in the game calls it; its operations are for bindings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedStringValue.h"
#include "services/localization/LocalizedTextModule.h"

namespace Wendax::UI {

/// Its tweens run on unscaled time (the text's tagged with the text, the outline's with the
/// outline); the delayed hide runs on scaled game time. Main thread.
class Announcer : public Platform::Component {
public:
    static constexpr float PhraseTime = 0.8f;

    Announcer() = default;
    /// A copy takes the settings, not the recorded outline width.
    Announcer(const Announcer& other)
        : Component(other), _text(other._text), _localizedText(other._localizedText), _outline(other._outline),
          _goodOutlineColor(other._goodOutlineColor), _badOutlineColor(other._badOutlineColor), _good(other._good), _bad(other._bad) {}

    /// Pops the value in (the good outline colour without one) and, when `time` is above 0, hides
    /// it `time` + 0.4 s later; a new Show cancels a pending hide.
    void Show(const Localization::LocalizedStringValue& value, float time, std::optional<Platform::Color> outlineColor = std::nullopt);
    void Show(const std::string& key, const std::string& inactiveServiceText, float time,
              std::optional<Platform::Color> outlineColor = std::nullopt);
    /// The key is its own inactive-service text.
    void Show(const std::string& key, float time, std::optional<Platform::Color> outlineColor = std::nullopt);
    /// A random phrase of `_good` (`_bad`) in its outline colour for 0.8 s; with no phrase,
    /// nothing is shown (logged).
    void ShowGood();
    void ShowGoodInfinite();
    void ShowBad();
    /// Pops the text out, then deactivates the announcer.
    void Hide();

    Platform::ObjectRef<Platform::Text> _text;
    Platform::ObjectRef<Localization::LocalizedTextModule> _localizedText;
    Platform::ObjectRef<Platform::Outline> _outline;
    Platform::Color _goodOutlineColor = Platform::Color::white;
    Platform::Color _badOutlineColor = Platform::Color::white;
    std::vector<Localization::LocalizedStringValue> _good;
    std::vector<Localization::LocalizedStringValue> _bad;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Announcer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPhrase(const std::vector<Localization::LocalizedStringValue>& phrases, Platform::Color outlineColor, float time);

    float _outlineWidth = 0;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::Announcer, "Wendax.UI.Announcer")
