#pragma once
// Base of the console's windows: a captioned vertical layout told when the console opens and closes.
#include <memory>
#include <string>

#include "devconsole/ConsoleLayout.h"

namespace Vornis::DevConsole {

/// Owned by its page through a shared pointer, so routines a window starts can hold it weakly.
/// `Interactable` false makes every widget of the window unusable.
class CustomConsoleWindow : public ConsoleLayout, public std::enable_shared_from_this<CustomConsoleWindow> {
public:
    CustomConsoleWindow() = default;

    const std::string& Caption() const { return _caption; }
    void SetCaption(std::string caption) { _caption = std::move(caption); }
    std::string Text() const override { return _caption; }

    /// Called when the console opens (or when the window joins an open console).
    virtual void OnConsoleOpening() {}
    /// Called when the console closes.
    virtual void OnConsoleClosed() {}

private:
    std::string _caption;
};

}  // namespace Vornis::DevConsole
