#pragma once
// The authored form of a font override.
#include <memory>
#include <utility>

#include "services/localization/IFontOverride.h"

namespace Wendax::Localization {

/// A font override as language settings store it; the multiplier defaults to 1 (size unchanged).
class FontOverride : public IFontOverride {
public:
    FontOverride() = default;
    FontOverride(std::shared_ptr<Font> sourceFont, std::shared_ptr<Font> overridingFont, float sizeMultiplier = 1.0f)
        : _sourceFont(std::move(sourceFont)), _overridingFont(std::move(overridingFont)), _sizeMultiplier(sizeMultiplier) {}

    const std::shared_ptr<Font>& SourceFont() const override { return _sourceFont; }
    void SetSourceFont(std::shared_ptr<Font> font) { _sourceFont = std::move(font); }
    const std::shared_ptr<Font>& OverridingFont() const override { return _overridingFont; }
    void SetOverridingFont(std::shared_ptr<Font> font) { _overridingFont = std::move(font); }
    float SizeMultiplier() const override { return _sizeMultiplier; }
    void SetSizeMultiplier(float multiplier) { _sizeMultiplier = multiplier; }

private:
    std::shared_ptr<Font> _sourceFont;
    std::shared_ptr<Font> _overridingFont;
    float _sizeMultiplier = 1.0f;
};

}  // namespace Wendax::Localization
