#pragma once
// Contract of the gestures and buttons that open the developer console.

namespace Vornis::DevConsole {

class IDevConsoleTrigger {
public:
    virtual ~IDevConsoleTrigger() = default;
    /// Called by the console once per frame, open or not; true asks it to open.
    virtual bool Poll() = 0;
};

}  // namespace Vornis::DevConsole
