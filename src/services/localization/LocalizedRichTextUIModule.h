#pragma once
// Keeps a rich-text UI component localized; case rules become font styles where they can.
#include "platform/core/Type.h"
#include "services/localization/LocalizedModuleBase.h"
#include "services/localization/MainComponentBinding.h"
#include "services/localization/RichTextUI.h"

namespace Wendax::Localization {

/// Add-on of a RichTextUI on the same object. No font, size or alignment handling and no
/// right-to-left conversion: the rich-text component lays out bidirectional text itself.
/// ToLower and ToUpper pick the component's lower- and upper-case styles; the chosen style
/// replaces every other style flag (bold and italic included).
class LocalizedRichTextUIModule : public LocalizedModuleBase {
public:
    RichTextUI* MainComponent() const { return _mainComponent.Get(); }

protected:
    void OnEnabling() override;
    bool Rebuild() override;
    std::string ComponentText() const override;

private:
    MainComponentBinding<RichTextUI> _mainComponent;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::LocalizedRichTextUIModule, "Wendax.Localization.LocalizedRichTextUIModule")
