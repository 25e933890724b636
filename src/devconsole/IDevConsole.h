#pragma once
// Contract of the developer console service.

namespace Vornis::DevConsole {

/// Main thread only.
class IDevConsole {
public:
    virtual ~IDevConsole() = default;
    virtual bool IsOpen() const = 0;
    /// Opening an open console, or closing a closed one, does nothing.
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace Vornis::DevConsole
