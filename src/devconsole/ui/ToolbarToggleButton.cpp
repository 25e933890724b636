/*
 * Runs a toolbar toggle from click to colour and event. Awake subscribes to the button and brings
 * the template's texts, icon and background in line with their content; from then on a click and
 * the public setter meet in the private SetValue, which stores the value, recolours and, for a
 * click only, raises the event.
 */
#include "devconsole/ui/ToolbarToggleButton.h"

#include "devconsole/ui/BaseWidgetView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Vornis::DevConsole::UI {

// The value, the event and the click subscription are left at their defaults. The subscription's
// callback captures the original's this, so a copy needs its own, which its Awake makes.
ToolbarToggleButton::ToolbarToggleButton(const ToolbarToggleButton& other)
    : Component(other),
      _button(other._button),
      _background(other._background),
      _icon(other._icon),
      _topText(other._topText),
      _bottomText(other._bottomText),
      _colorOn(other._colorOn),
      _colorOff(other._colorOff) {}

Platform::RectTransform& ToolbarToggleButton::RectTransform() const {
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) throw Platform::InvalidOperationException("The toolbar toggle has no UI rectangle.");
    return *rect;
}

void ToolbarToggleButton::Awake() {
    // Each part is tested for presence here, so an incomplete toggle still sets up the parts it
    // has.
    if (auto* button = _button.Get()) _clicked = button->OnClick().Subscribe([this] { OnButtonClicked(); });
    if (auto* top = _topText.Get()) ShowText(*top);
    if (auto* bottom = _bottomText.Get()) ShowText(*bottom);
    if (auto* icon = _icon.Get()) icon->GetGameObject().SetActive(icon->GetSprite() != nullptr);
    if (_background.Get()) UpdateView();
}

// Hides the whole object of an empty text: "" deactivates it, "5" activates it again.
void ToolbarToggleButton::ShowText(Platform::Text& text) { text.GetGameObject().SetActive(!text.GetText().empty()); }

const std::string& ToolbarToggleButton::TopText() const { return Referenced(_topText, "_topText").GetText(); }

ToolbarToggleButton& ToolbarToggleButton::SetTopText(const std::string& value) {
    auto& text = Referenced(_topText, "_topText");
    text.SetText(value);
    ShowText(text);
    return *this;
}

const std::string& ToolbarToggleButton::BottomText() const { return Referenced(_bottomText, "_bottomText").GetText(); }

ToolbarToggleButton& ToolbarToggleButton::SetBottomText(const std::string& value) {
    auto& text = Referenced(_bottomText, "_bottomText");
    text.SetText(value);
    ShowText(text);
    return *this;
}

const std::shared_ptr<const Platform::Sprite>& ToolbarToggleButton::Icon() const { return Referenced(_icon, "_icon").GetSprite(); }

ToolbarToggleButton& ToolbarToggleButton::SetIcon(std::shared_ptr<const Platform::Sprite> icon) {
    auto& image = Referenced(_icon, "_icon");
    // Must come before the move below, which can leave icon null and so hide a picture that is
    // present.
    image.GetGameObject().SetActive(icon != nullptr);
    image.SetSprite(std::move(icon));
    return *this;
}

void ToolbarToggleButton::SetValue(bool value, bool raiseEvent) {
    // An unchanged value neither recolours nor raises. A click passes !_value, so it always gets
    // past this test.
    if (value == _value) return;
    _value = value;
    UpdateView();
    // Raised last, so a handler that reads Value() sees the new one with the colour already
    // applied.
    if (raiseEvent) _valueChanged.Raise(*this);
}

void ToolbarToggleButton::UpdateView() { Referenced(_background, "_background").SetColor(_value ? _colorOn : _colorOff); }

const char* ToolbarToggleButton::MissingReference() const {
    if (!GetComponent<Platform::RectTransform>()) return "RectTransform";
    if (!_button.Get()) return "ToolbarToggleButton._button";
    if (!_background.Get()) return "ToolbarToggleButton._background";
    if (!_icon.Get()) return "ToolbarToggleButton._icon";
    if (!_topText.Get()) return "ToolbarToggleButton._topText";
    if (!_bottomText.Get()) return "ToolbarToggleButton._bottomText";
    return nullptr;
}

void ToolbarToggleButton::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_background);
    remap.Remap(_icon);
    remap.Remap(_topText);
    remap.Remap(_bottomText);
}

}  // namespace Vornis::DevConsole::UI
