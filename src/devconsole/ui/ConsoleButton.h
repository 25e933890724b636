#pragma once
// The console's push button.
#include <functional>
#include <memory>
#include <string>

#include "devconsole/ui/BaseWidgetView.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/ConsoleButton". Click is raised with the button for each click the
/// platform button reports; it reports none while it, or a canvas group above it, is not
/// interactable.
class ConsoleButton final : public BaseWidgetView, public virtual IConsoleInteractableWidget, public LayoutElementSizes {
public:
    Platform::ObjectRef<Platform::Button> _button;
    Platform::ObjectRef<Platform::Image> _background;
    Platform::ObjectRef<Platform::Text> _caption;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;

    ConsoleButton() = default;
    /// A copy takes the template's references, not the click handlers.
    ConsoleButton(const ConsoleButton& other);

    static ConsoleButton& Create();

    bool Interactable() const override;
    /// Writes the platform button's switch and the button's canvas group.
    void SetInteractable(bool value) override;
    /// Its own switch and every canvas group above it.
    bool InteractableInHierarchy() const;
    const std::string& Text() const;
    ConsoleButton& SetText(const std::string& text);
    Platform::Color BackgroundColor() const;
    ConsoleButton& SetBackgroundColor(Platform::Color color);
    Platform::Color TextColor() const;
    ConsoleButton& SetTextColor(Platform::Color color);
    Platform::Event<ConsoleButton&>& Click() { return _click; }
    /// NullReferenceException for an empty handler.
    ConsoleButton& AddClickHandler(std::function<void(ConsoleButton&)> handler);
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    Platform::LayoutElement& SizeElement() const override { return Referenced(_layoutElement, "_layoutElement"); }

private:
    Platform::Event<ConsoleButton&> _click;
    Platform::Subscription _pressed;
};

ConsoleButton& AddButton(IConsoleContainerWidget& container);
ConsoleButton& AddButton(IConsoleContainerWidget& container, const std::string& text);

}  // namespace Vornis::DevConsole::UI
