#pragma once
// The plain UI text with its font and alignment.
#include <memory>
#include <utility>

#include "platform/core/Type.h"
#include "platform/ui/Text.h"
#include "services/localization/Font.h"
#include "services/localization/TextAnchor.h"

namespace Wendax::Localization {

/// A Platform::Text that also carries the font and alignment the localized text module rewrites.
/// The headless Text has neither yet; once it does, this class folds into it.
class UIText : public Platform::Text {
public:
    UIText() = default;
    UIText(const UIText&) = default;

    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIText>(*this); }

private:
    std::shared_ptr<Font> _font;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::UIText, "Wendax.Localization.UIText")
