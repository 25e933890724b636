#pragma once
// One replacement of a font for a language.
#include <memory>

#include "services/localization/Font.h"

namespace Wendax::Localization {

/// Shows texts set in `SourceFont` with `OverridingFont`, scaled by `SizeMultiplier`.
class IFontOverride {
public:
    virtual ~IFontOverride() = default;
    virtual const std::shared_ptr<Font>& SourceFont() const = 0;
    virtual const std::shared_ptr<Font>& OverridingFont() const = 0;
    virtual float SizeMultiplier() const = 0;
};

}  // namespace Wendax::Localization
