#pragma once
// The console's broadcasts, taken by the pages and widgets that implement them.

namespace Vornis::DevConsole {

class IDevConsoleDesigner;

class IConsoleInitializeHandler {
public:
    virtual ~IConsoleInitializeHandler() = default;
    virtual void OnConsoleInitialize(IDevConsoleDesigner& console) = 0;
};

/// Told before the dashboard shows.
class IConsoleOpeningHandler {
public:
    virtual ~IConsoleOpeningHandler() = default;
    virtual void OnConsoleOpening() = 0;
};

/// Told after the dashboard hid.
class IConsoleClosedHandler {
public:
    virtual ~IConsoleClosedHandler() = default;
    virtual void OnConsoleClosed() = 0;
};

}  // namespace Vornis::DevConsole
