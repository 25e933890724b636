#pragma once
// Console window of the asset service: the development variant's switches, a button that
// cancels every running download, and the figures of the download cache.
#include <cstdint>
#include <string>

#include "devconsole/CustomConsoleWindow.h"

namespace Vornis::DevConsole {
class ConsoleButton;
class ConsoleLabelProperty;
}  // namespace Vornis::DevConsole

namespace Wendax::Assets {

/// Each opening looks the service up again: without one the window takes no input at all, and
/// the switches and the cancel button work only with the development variant.
class AddressableConsoleWindow : public Vornis::DevConsole::CustomConsoleWindow {
public:
    AddressableConsoleWindow();

    void OnConsoleOpening() override;
    /// Reads the cache's figures into the four rows.
    void UpdateCacheInfo();

    /// "0 B"; else the size in the largest unit of 1024 it reaches, to one decimal place (ties
    /// to even) in the current culture: 1536 gives "1.5 KB".
    static std::string FormatBytes(std::int64_t bytes);

private:
    Vornis::DevConsole::ConsoleLabelProperty& AddCacheRow(Vornis::DevConsole::ConsoleLayout& columns, const char* title);

    Vornis::DevConsole::ConsoleToggleProperty* _allowInternetAccess = nullptr;
    Vornis::DevConsole::ConsoleToggleProperty* _forceFailDownloading = nullptr;
    Vornis::DevConsole::ConsoleButton* _cancelDownloading = nullptr;
    Vornis::DevConsole::ConsoleLabelProperty* _cacheValid = nullptr;
    Vornis::DevConsole::ConsoleLabelProperty* _cacheTotalSpace = nullptr;
    Vornis::DevConsole::ConsoleLabelProperty* _cacheFreeSpace = nullptr;
    Vornis::DevConsole::ConsoleLabelProperty* _cacheOccupiedSpace = nullptr;
};

}  // namespace Wendax::Assets
