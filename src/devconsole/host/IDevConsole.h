#pragma once
// Contract of the developer console service and of the triggers that open it.

namespace Vornis::DevConsole {

class IDevConsoleDesigner;

/// Main thread only.
class IDevConsole {
public:
    virtual ~IDevConsole() = default;
    /// True while the view exists and its dashboard is open.
    virtual bool IsOpen() const = 0;
    /// Opening an open console, or closing a closed one, does nothing. InvalidOperationException
    /// "Dev console is not inited yet." before the initialisation ended.
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// Listed in the configuration and bound once, while the console initialises.
class IDevConsoleTrigger {
public:
    virtual ~IDevConsoleTrigger() = default;
    virtual void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) = 0;
};

/// If the console is open, close it, else open it.
inline void Toggle(IDevConsole& console) {
    if (console.IsOpen())
        console.Close();
    else
        console.Open();
}

}  // namespace Vornis::DevConsole
