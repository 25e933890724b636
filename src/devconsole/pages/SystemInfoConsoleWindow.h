#pragma once
// Console window "Info": project, device, processor and graphics facts and the advertising
// identifier, each also kept as a line of a text that "Copy All" puts on the clipboard.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::DevConsole {
class IConsoleContainerWidget;
}  // namespace Vornis::DevConsole

namespace Wendax::DevConsole {

/// Built once; only the advertising identifier changes afterwards.
class SystemInfoConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow {
public:
    static constexpr const char* IdfaPlaceholder = "{IDFA}";
    static constexpr const char* Requesting = "Requesting...";
    static constexpr const char* NotSupported = "Not supported";
    static constexpr const char* FailedToRequest = "Failed to request";
    static constexpr float KeyWidth = 250;

    /// Reads the publisher SDK's version number; what it throws shows as "N/A".
    using SdkVersionReader = std::function<std::int32_t()>;

    /// With the SDK's own version.
    SystemInfoConsoleWindow();
    explicit SystemInfoConsoleWindow(const SdkVersionReader& sdkVersion);

    /// Everything the window shows, a line each.
    const std::string& Info() const { return _state->info; }
    Vornis::DevConsole::UI::ConsoleText& IdfaText() const { return *_idfaText; }
    Vornis::DevConsole::UI::ConsoleButton& IdfaCopyButton() const { return *_idfaCopy; }

    /// The shader level in tens (45) as "4.5".
    static std::string FormatShaderLevel(int level);

private:
    /// What a late answer of the identifier request reaches, while the window lives.
    struct State {
        std::string info;
        Platform::ObjectRef<Vornis::DevConsole::UI::ConsoleText> idfaText;
        Platform::ObjectRef<Vornis::DevConsole::UI::ConsoleButton> idfaCopy;
    };

    void AddHeader(const std::string& title);
    /// Nothing at all for an empty value.
    void AddRecord(const std::string& key, const std::string& value);
    Vornis::DevConsole::UI::ConsoleText& AddKey(Vornis::DevConsole::IConsoleContainerWidget& row, const std::string& key);
    void AddAdvertisingIdentifier();
    /// Shows the value and puts it in place of the placeholder.
    static void ShowIdfa(State& state, const std::string& value, bool copyable);

    std::shared_ptr<State> _state = std::make_shared<State>();
    Vornis::DevConsole::UI::ConsoleText* _idfaText = nullptr;
    Vornis::DevConsole::UI::ConsoleButton* _idfaCopy = nullptr;
};

namespace SystemInfoConsoleWindowExtensions {
/// Creates the window and adds it to the container; returns it.
SystemInfoConsoleWindow& AddSystemInfoWindow(Vornis::DevConsole::IConsoleContainerWidget& container);
}  // namespace SystemInfoConsoleWindowExtensions

}  // namespace Wendax::DevConsole
