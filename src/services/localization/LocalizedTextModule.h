#pragma once
// Keeps a plain UI text localized: text, per-language font and size, right-to-left direction and
// mirrored alignment.
#include <memory>

#include "platform/core/Type.h"
#include "services/localization/LocalizedModuleBase.h"
#include "services/localization/MainComponentBinding.h"
#include "services/localization/TextAnchor.h"
#include "services/localization/UIText.h"

namespace Wendax::Localization {

/// Add-on of a UIText on the same object. On its first enabling it takes the text's font, size
/// and alignment as the base every rebuild starts from (and the text's current text as the
/// inactive-service text when none is set). Texts of right-to-left cultures are handed over in
/// reading order with the component's direction set to right to left: the component shapes and
/// orders them itself (a text turned to visual order beforehand would lose its letters' joining).
class LocalizedTextModule : public LocalizedModuleBase {
public:
    LocalizedTextModule() = default;
    /// The settings; the base captured from the text is captured again by the copy.
    LocalizedTextModule(const LocalizedTextModule& other)
        : LocalizedModuleBase(other),
          _allowFontOverriding(other._allowFontOverriding),
          _allowFontSizeOverriding(other._allowFontSizeOverriding),
          _allowTextAlignmentOverriding(other._allowTextAlignmentOverriding),
          _alignment(other._alignment) {}

    UIText* MainComponent() const { return _mainComponent.Get(); }

    TextAnchor Alignment() const { return _alignment; }
    /// Sets the base alignment.
    void SetAlignment(TextAnchor alignment);
    bool AllowFontOverriding() const { return _allowFontOverriding; }
    void SetAllowFontOverriding(bool value);
    bool AllowFontSizeOverriding() const { return _allowFontSizeOverriding; }
    void SetAllowFontSizeOverriding(bool value);
    bool AllowTextAlignmentOverriding() const { return _allowTextAlignmentOverriding; }
    void SetAllowTextAlignmentOverriding(bool value);

    /// Left and right swap within the row; the centre column stays.
    static TextAnchor OverrideRltTextAlignment(TextAnchor alignment);
    /// The base size times the multiplier in single precision, rounded half to even
    /// (14 x 1.25 gives 18, 10 x 1.25 gives 12), kept within the int range.
    static int ScaleFontSize(int baseSize, float multiplier);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LocalizedTextModule>(*this); }
    void OnEnabling() override;
    bool Rebuild() override;
    std::string ComponentText() const override;

private:
    /// Formatter, case rule, mirrored alignment for right-to-left and no-break spaces.
    std::string ShapeText(std::string text, const Platform::CultureInfo& culture, TextAnchor& alignment) const;
    std::string ApplyCase(std::string text, const Platform::CultureInfo& culture) const;

    bool _allowFontOverriding = true;
    bool _allowFontSizeOverriding = true;
    bool _allowTextAlignmentOverriding = true;
    bool _baseCaptured = false;
    std::shared_ptr<Font> _baseFont;
    int _baseFontSize = 0;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    MainComponentBinding<UIText> _mainComponent;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::LocalizedTextModule, "Wendax.Localization.LocalizedTextModule")
