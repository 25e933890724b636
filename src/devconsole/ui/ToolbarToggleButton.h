#pragma once
// A toggle of the dashboard's toolbar: an icon with a top and a bottom text, coloured by its value.
#include <memory>
#include <string>

#include "devconsole/host/IDevConsoleDesigner.h"
#include "devconsole/host/InternalResources.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vornis::DevConsole::UI {

/// Made from the toolbar toggle template of InternalResources by
/// ConsoleUtils::CreateToolbarToggleButton. A click flips the value and raises ValueChanged;
/// code sets it without an event. Each text and the icon show exactly when they have content.
class ToolbarToggleButton final : public Platform::Component, public IConsoleDashboardWidget, public IConsoleTemplate {
public:
    Platform::ObjectRef<Platform::Button> _button;
    Platform::ObjectRef<Platform::Image> _background;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Text> _topText;
    Platform::ObjectRef<Platform::Text> _bottomText;
    Platform::Color _colorOn = Platform::Color::white;
    Platform::Color _colorOff = Platform::Color::grey;

    ToolbarToggleButton() = default;
    /// A copy takes the template's references and colours, not the value or the handlers.
    ToolbarToggleButton(const ToolbarToggleButton& other);

    Platform::RectTransform& RectTransform() const override;
    bool Visible() const override { return GetGameObject().ActiveSelf(); }
    void SetVisible(bool value) override { GetGameObject().SetActive(value); }
    bool Value() const { return _value; }
    ToolbarToggleButton& SetValue(bool value) {
        SetValue(value, false);
        return *this;
    }
    const std::string& TopText() const;
    ToolbarToggleButton& SetTopText(const std::string& value);
    const std::string& BottomText() const;
    ToolbarToggleButton& SetBottomText(const std::string& value);
    const std::shared_ptr<const Platform::Sprite>& Icon() const;
    ToolbarToggleButton& SetIcon(std::shared_ptr<const Platform::Sprite> icon);
    Platform::Event<ToolbarToggleButton&>& ValueChanged() { return _valueChanged; }
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ToolbarToggleButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    void SetValue(bool value, bool raiseEvent);
    void UpdateView();
    void OnButtonClicked() { SetValue(!_value, true); }
    static void ShowText(Platform::Text& text);

    bool _value = false;
    Platform::Event<ToolbarToggleButton&> _valueChanged;
    Platform::Subscription _clicked;
};

}  // namespace Vornis::DevConsole::UI
