#pragma once
// A captioned window of a page: a vertical layout whose caption strip shows only with a caption.
#include <memory>
#include <string>

#include "devconsole/ui/BaseWidgetView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/ConsoleWindow".
class ConsoleWindow final : public BaseContainerView, public ILayoutSpacingApi, public ILayoutPaddingApi {
public:
    Platform::ObjectRef<Platform::GameObject> _captionRoot;
    Platform::ObjectRef<Platform::VerticalLayoutGroup> _layout;
    Platform::ObjectRef<Platform::Text> _captionText;

    ConsoleWindow() = default;
    ConsoleWindow(const ConsoleWindow&) = default;

    static ConsoleWindow& Create();

    float Spacing() const override;
    void SetSpacing(float value) override;
    UI::Padding& GetPadding() const override;
    void SetPadding(const UI::Padding& value) override;
    const std::string& Caption() const;
    /// Shows the caption strip exactly when the caption is not empty.
    void SetCaption(const std::string& caption);
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleWindow>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// A new window with the caption (none: no caption strip), added to the page.
ConsoleWindow& AddWindow(IConsolePage& page, const std::string& caption = {});

/// Base of the game's and the framework's page windows: a plain object over its ConsoleWindow,
/// made by the constructor and left unattached until the window is added to a page
/// (AddOwnedWidget keeps it alive with its view).
class CustomConsoleWindow : public virtual IConsoleContainerWidget, public ILayoutSpacingApi, public ILayoutPaddingApi {
public:
    CustomConsoleWindow();
    ~CustomConsoleWindow() override = default;
    CustomConsoleWindow(const CustomConsoleWindow&) = delete;
    CustomConsoleWindow& operator=(const CustomConsoleWindow&) = delete;

    const std::vector<IConsoleWidget*>& Widgets() const final;
    void AddWidget(IConsoleWidget* widget) final;
    Platform::RectTransform& RectTransform() const final;
    bool Visible() const final;
    void SetVisible(bool value) final;
    bool Interactable() const final;
    void SetInteractable(bool value) final;
    float Spacing() const final;
    void SetSpacing(float value) final;
    UI::Padding& GetPadding() const final;
    void SetPadding(const UI::Padding& value) final;
    const std::string& Caption() const;
    void SetCaption(const std::string& caption);

protected:
    ConsoleWindow& Window() const { return Referenced(_window, "_window"); }

private:
    Platform::ObjectRef<ConsoleWindow> _window;
};

}  // namespace Vornis::DevConsole::UI

PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::ConsoleWindow, "Vornis.DevConsole.UI.ConsoleWindow")
