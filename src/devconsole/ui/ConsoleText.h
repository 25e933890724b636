#pragma once
// The console's label: a text that shows itself dimmed while disabled, or while a canvas group
// above it does not allow interaction.
#include <memory>
#include <string>

#include "devconsole/ui/BaseWidgetView.h"
#include "platform/ui/Text.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/ConsoleText". Its base colour is the template's, unless SetColor
/// changes it; dimmed, it shows that colour with its alpha × 0.3.
class ConsoleText final : public BaseWidgetView, public LayoutElementSizes, public Platform::ICanvasGroupChangedHandler {
public:
    static constexpr float DisabledAlpha = 0.3f;

    Platform::ObjectRef<Platform::Text> _text;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;

    ConsoleText() = default;
    ConsoleText(const ConsoleText&) = default;

    static ConsoleText& Create();

    const std::string& Text() const;
    ConsoleText& SetText(const std::string& text);
    Alignment TextAlignment() const;
    ConsoleText& SetTextAlignment(Alignment alignment);
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool value);
    Platform::Color Color() const { return _color; }
    ConsoleText& SetColor(Platform::Color color);
    const char* MissingReference() const override;

    void OnCanvasGroupChanged() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleText>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    Platform::LayoutElement& SizeElement() const override { return Referenced(_layoutElement, "_layoutElement"); }

private:
    void UpdateView();

    bool _enabled = true;
    bool _enabledInHierarhy = true;
    Platform::Color _color = Platform::Color::white;
};

ConsoleText& AddText(IConsoleContainerWidget& container);
ConsoleText& AddText(IConsoleContainerWidget& container, const std::string& text);

}  // namespace Vornis::DevConsole::UI
