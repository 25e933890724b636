/*
 * Writes localized text, font, size, alignment and direction into a plain text component. The
 * first enable with a bound component captures its original look, and a rebuild starts from those
 * base values, applies the font override of the text's language, shapes the text and writes the
 * differences. Starting from the base keeps repeated rebuilds from building on their own output.
 */
#include "services/localization/LocalizedTextModule.h"

#include <cmath>
#include <limits>


namespace Wendax::Localization {

void LocalizedTextModule::SetAlignment(TextAnchor alignment) { AssignAndMarkDirty(_alignment, alignment); }
void LocalizedTextModule::SetAllowFontOverriding(bool value) { AssignAndMarkDirty(_allowFontOverriding, value); }
void LocalizedTextModule::SetAllowFontSizeOverriding(bool value) { AssignAndMarkDirty(_allowFontSizeOverriding, value); }
void LocalizedTextModule::SetAllowTextAlignmentOverriding(bool value) {
    AssignAndMarkDirty(_allowTextAlignmentOverriding, value);
}

// Mirrors left and right within a row of three and leaves the middle column alone. For 5 the
// column is 2, giving 5 - 2 + 0 = 3; 3 gives 5 in turn, and 4 stays 4. Values outside 0 to 8 come
// back unchanged.
TextAnchor LocalizedTextModule::OverrideRltTextAlignment(TextAnchor alignment) {
    const int value = static_cast<int>(alignment);
    const int column = value % 3;
    if (value < 0 || value > 8 || column == 1) return alignment;
    return static_cast<TextAnchor>(value - column + (2 - column));
}

// With halves going to even, 10 times 1.25 is 12.5 and gives 12, while 14 times 1.25 is 17.5 and
// gives 18.
int LocalizedTextModule::ScaleFontSize(int baseSize, float multiplier) {
    // The default rounding mode rounds halves to even.
    const float scaled = std::nearbyint(static_cast<float>(baseSize) * multiplier);
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(scaled)) return baseSize;
    // The int maximum rounds up to 2147483648 as a float, so >= is needed to stop that value
    // before the cast.
    if (scaled >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (scaled <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(scaled);
}

void LocalizedTextModule::OnEnabling() {
    _mainComponent.TryAssign(*this);
    UIText* text = _mainComponent.Get();
    // Captured once: later rebuilds write overridden fonts and sizes into the component.
    if (!text || _baseCaptured) return;
    // Set only once a component is bound, so a module enabled without one can still capture on a
    // later enable.
    _baseCaptured = true;
    _baseFont = text->GetFont();
    _baseFontSize = text->FontSize();
    _alignment = text->Alignment();
    if (_inactiveServiceText.empty()) _inactiveServiceText = text->GetText();
}

std::string LocalizedTextModule::ComponentText() const {
    const UIText* text = _mainComponent.Get();
    return text ? text->GetText() : std::string();
}

bool LocalizedTextModule::Rebuild() {
    UIText* view = _mainComponent.Get();
    if (!view) return false;
    auto content = ResolveContent();
    auto font = _baseFont;
    int size = _baseFontSize;
    TextAnchor alignment = _alignment;
    // Looked up by the base font, not the one now in the view, which may itself be an override.
    // The settings held in content stay referenced while this pointer is used.
    const IFontOverride* fontOverride =
        content.languageSettings ? content.languageSettings->GetFontOverride(_baseFont.get()) : nullptr;
    if (fontOverride) {
        if (_allowFontOverriding) font = fontOverride->OverridingFont();
        // Scaled from the base size: 20 with a multiplier of 1.5 gives 30 on each rebuild, not 45
        // on the second.
        if (_allowFontSizeOverriding) size = ScaleFontSize(_baseFontSize, fontOverride->SizeMultiplier());
    }
    // ShapeText may also mirror the local alignment, so it has to run before the alignment is
    // compared and written below.
    std::string shown = content.text ? ShapeText(std::move(*content.text), *content.culture, alignment) : std::string();
    // The text component lays right-to-left paragraphs out itself, from the text in reading order.
    const bool rightToLeft = content.text && content.culture->IsRightToLeft();
    // Each property is written only when it differs, so a rebuild with the same result leaves the
    // component untouched.
    if (view->GetFont() != font) view->SetFont(font);
    if (view->FontSize() != size) view->SetFontSize(size);
    if (view->Alignment() != alignment) view->SetAlignment(alignment);
    if (view->RightToLeft() != rightToLeft) view->SetRightToLeft(rightToLeft);
    if (view->GetText() != shown) view->SetText(std::move(shown));
    return true;
}

std::string LocalizedTextModule::ShapeText(std::string text, const Platform::CultureInfo& culture,
                                           TextAnchor& alignment) const {
    // The case rule runs after the formatter, so it also covers what the formatter adds.
    text = ApplyCase(Format(culture, text), culture);
    if (culture.IsRightToLeft() && _allowTextAlignmentOverriding) alignment = OverrideRltTextAlignment(alignment);
    // Spaces are replaced last, so the formatter and case rule see ordinary spaces and those they
    // insert are replaced too.
    return ReplaceSpaces(std::move(text));
}

std::string LocalizedTextModule::ApplyCase(std::string text, const Platform::CultureInfo& culture) const {
    const auto& textInfo = culture.TextInfo();
    switch (_stringCaseOverriding) {
        // Lower and upper case are converted in the text itself, by the rules of the text's
        // culture.
        case Localization::StringCaseOverriding::ToLower: return textInfo.ToLower(text);
        case Localization::StringCaseOverriding::ToUpper: return textInfo.ToUpper(text);
        default: return ApplyTitleCase(std::move(text), culture);
    }
}

}  // namespace Wendax::Localization
