/*
 * Writes localized content into a rich-text component. Enabling binds the component, and a rebuild
 * resolves the content, formats it, applies the case rule and replaces spaces before setting text
 * and style together.
 */
#include "services/localization/LocalizedRichTextUIModule.h"

namespace Wendax::Localization {

void LocalizedRichTextUIModule::OnEnabling() {
    _mainComponent.TryAssign(*this);
    // A text already present is kept, so enabling again does not replace it with the localized
    // text on display.
    if (const RichTextUI* text = _mainComponent.Get(); text && _inactiveServiceText.empty())
        _inactiveServiceText = text->GetText().value_or(std::string());
}

std::string LocalizedRichTextUIModule::ComponentText() const {
    const RichTextUI* text = _mainComponent.Get();
    return text ? text->GetText().value_or(std::string()) : std::string();
}

bool LocalizedRichTextUIModule::Rebuild() {
    RichTextUI* view = _mainComponent.Get();
    if (!view) return false;
    auto content = ResolveContent();
    // Stays Normal when there is no text, which also clears a case style left by an earlier
    // rebuild.
    FontStyles style = FontStyles::Normal;
    if (content.text) {
        std::string text = Format(*content.culture, *content.text);
        switch (_stringCaseOverriding) {
            case Localization::StringCaseOverriding::ToLower: style = FontStyles::LowerCase; break;
            case Localization::StringCaseOverriding::ToUpper: style = FontStyles::UpperCase; break;
            default: text = ApplyTitleCase(std::move(text), *content.culture); break;
        }
        content.text = ReplaceSpaces(std::move(text));
    }
    view->SetText(std::move(content.text));
    view->SetFontStyle(style);
    return true;
}

}  // namespace Wendax::Localization
