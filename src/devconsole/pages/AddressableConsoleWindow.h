#pragma once
// Console window of the asset service: the development variant's switches, a button that
// cancels every running download, and the figures of the download cache.
#include <cstdint>
#include <string>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/ui/ConsoleWindow.h"

namespace Vornis::DevConsole::UI {
class ConsoleButton;
class ConsoleText;
class ConsoleToggle;
}  // namespace Vornis::DevConsole::UI

namespace Wendax::Assets {

/// Each opening looks the service up again: without one the window takes no input at all, and
/// the switches and the cancel button work only with the development variant.
class AddressableConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow,
                                       public Vornis::DevConsole::IConsoleOpeningHandler {
public:
    AddressableConsoleWindow();

    void OnConsoleOpening() override;
    /// Reads the cache's figures into the four rows.
    void UpdateCacheInfo();

    /// "0 B"; else the size in the largest unit of 1024 it reaches, to one decimal place (ties
    /// to even) in the current culture: 1536 gives "1.5 KB".
    static std::string FormatBytes(std::int64_t bytes);

private:
    Vornis::DevConsole::UI::ConsoleText& AddCacheRow(Vornis::DevConsole::IConsoleContainerWidget& columns, const char* title);

    Vornis::DevConsole::UI::ConsoleToggle* _allowInternetAccess = nullptr;
    Vornis::DevConsole::UI::ConsoleToggle* _forceFailDownloading = nullptr;
    Vornis::DevConsole::UI::ConsoleButton* _cancelDownloading = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _cacheValid = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _cacheTotalSpace = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _cacheFreeSpace = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _cacheOccupiedSpace = nullptr;
};

}  // namespace Wendax::Assets
