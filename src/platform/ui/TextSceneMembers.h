#pragma once
// The fields scene documents set on a text, for Text and the components made from it.
#include <string>

#include "platform/scene/ComponentTypes.h"
#include "platform/ui/Text.h"

namespace Platform {

/// "Text", "FontSize", "Font" (a font's name), "FontStyle", "Alignment", "HorizontalOverflow"
/// (their numbers), "LineSpacing", "RichText", "BestFit", "MinSize", "MaxSize", "Color",
/// "RaycastTarget".
template <class T>
void TextMembers(ReadOnlyMembers<T>& m) {
    m.template Property<std::string>("Text", [](const T& text) { return text.GetText(); }, &T::SetText)
        .template Property<int>("FontSize", &T::FontSize, &T::SetFontSize)
        .template Property<std::string>(
            "Font", [](const T& text) { return text.Text::GetFont() ? text.Text::GetFont()->Name() : std::string(); },
            [](T& text, std::string name) { text.Text::SetFont(name.empty() ? nullptr : Font::Find(name)); })
        .template Property<FontStyle>("FontStyle", &T::GetFontStyle, &T::SetFontStyle)
        .template Property<TextAnchor>("Alignment", &T::Alignment, &T::SetAlignment)
        .template Property<HorizontalWrapMode>("HorizontalOverflow", &T::HorizontalOverflow, &T::SetHorizontalOverflow)
        .template Property<float>("LineSpacing", &T::LineSpacing, &T::SetLineSpacing)
        .template Property<bool>("RichText", &T::SupportRichText, &T::SetSupportRichText)
        .template Property<bool>("BestFit", &T::ResizeTextForBestFit, &T::SetResizeTextForBestFit)
        .template Property<int>("MinSize", &T::ResizeTextMinSize, &T::SetResizeTextMinSize)
        .template Property<int>("MaxSize", &T::ResizeTextMaxSize, &T::SetResizeTextMaxSize)
        .template Property<Color>("Color", &T::GetColor, &T::SetColor)
        .template Property<bool>("RaycastTarget", &T::RaycastTarget, &T::SetRaycastTarget);
}

}  // namespace Platform
