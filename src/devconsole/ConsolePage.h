#pragma once
// One named page of the developer console, holding windows in the order they were added.
#include <memory>
#include <string>
#include <vector>

#include "devconsole/CustomConsoleWindow.h"

namespace Vornis::DevConsole {

class DevConsole;

class ConsolePage {
public:
    ConsolePage(DevConsole& console, std::string name) : _console(console), _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<CustomConsoleWindow>>& Windows() const { return _windows; }
    /// Throws ArgumentNullException("window"). A window added while the console is open is told
    /// at once, so it starts what it runs while shown.
    void AddWindow(std::shared_ptr<CustomConsoleWindow> window);

    /// The first window of type W, or null.
    template <class W>
    std::shared_ptr<W> FindWindow() const {
        for (const auto& window : _windows)
            if (auto match = std::dynamic_pointer_cast<W>(window)) return match;
        return nullptr;
    }

private:
    DevConsole& _console;
    std::string _name;
    std::vector<std::shared_ptr<CustomConsoleWindow>> _windows;
};

}  // namespace Vornis::DevConsole
