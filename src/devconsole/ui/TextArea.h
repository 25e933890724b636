/*
 * Pairs a view, which holds the references to the input field and its layout element, with the
 * widget that code uses. The widget stores no text, alignment or visibility of its own: each call
 * goes through View() to the view and on to the platform objects, so a getter reports what the
 * field holds at that moment.
 */
#pragma once
// A box of text in a text-input field (its multi-line and read-only settings are the template's).
#include <memory>
#include <string>

#include "devconsole/ui/BaseWidgetView.h"
#include "platform/ui/InputField.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/TextAreaView".
class TextAreaView final : public BaseWidgetView {
public:
    // A reference added here also belongs in MissingReference and RemapReferences, which list the
    // fields by hand.
    Platform::ObjectRef<Platform::InputField> _inputField;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;

    TextAreaView() = default;
    TextAreaView(const TextAreaView&) = default;

    static TextAreaView& Create();

    Platform::InputField& InputField() const { return Referenced(_inputField, "_inputField"); }
    Platform::LayoutElement& LayoutElement() const { return Referenced(_layoutElement, "_layoutElement"); }
    std::string Text() const { return InputField().GetText(); }
    void SetText(const std::string& text) { InputField().SetText(text); }
    Alignment TextAlignment() const { return InputField().TextAlignment(); }
    void SetTextAlignment(Alignment alignment) { InputField().SetTextAlignment(alignment); }
    const char* MissingReference() const override;

protected:
    // Copies the view with its references as they are; RemapReferences is the step that passes
    // them through the remap.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextAreaView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// A plain widget over its view; kept alive by its view's object once added (AddTextArea).
class TextArea final : public virtual IConsoleInteractableWidget, public LayoutElementSizes {
public:
    TextArea();
    // A copy would refer to the same view, and two widgets would then drive one input field.
    TextArea(const TextArea&) = delete;
    TextArea& operator=(const TextArea&) = delete;

    bool Interactable() const override { return View().InputField().Interactable(); }
    void SetInteractable(bool value) override { View().InputField().SetInteractable(value); }
    Platform::RectTransform& RectTransform() const override { return View().RectTransform(); }
    bool Visible() const override { return View().Visible(); }
    void SetVisible(bool value) override { View().SetVisible(value); }
    std::string Text() const { return View().Text(); }
    TextArea& SetText(const std::string& text);
    Alignment TextAlignment() const { return View().TextAlignment(); }
    TextArea& SetTextAlignment(Alignment alignment);

protected:
    Platform::LayoutElement& SizeElement() const override { return View().LayoutElement(); }

private:
    // Const, yet it returns a mutable view, because the widget holds only a reference; getters and
    // setters can share it.
    TextAreaView& View() const { return Referenced(_view, "_view"); }
    Platform::ObjectRef<TextAreaView> _view;
};

TextArea& AddTextArea(IConsoleContainerWidget& container);
TextArea& AddTextArea(IConsoleContainerWidget& container, const std::string& text);

}  // namespace Vornis::DevConsole::UI
