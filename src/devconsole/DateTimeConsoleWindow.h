#pragma once
// Console window of the clock: device and service time, a sync button, and the development
// clock's calendar offset.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devconsole/CustomConsoleWindow.h"

namespace Vornis::DevConsole {
class ConsoleIntField;
class ConsoleLabelProperty;
}  // namespace Vornis::DevConsole

namespace Wendax::Timing {

class IDateTimeService;
class DateTimeService_Dev;

/// Takes the clock from the attached host's container when constructed; without one (or with a
/// disabled clock) the window is not interactable. The offset controls work only with the
/// development clock. While the console is open the view refreshes at once and then every
/// RefreshInterval seconds of real time, driven by the host object.
class DateTimeConsoleWindow : public Vornis::DevConsole::CustomConsoleWindow {
public:
    static constexpr double RefreshInterval = 0.3;

    DateTimeConsoleWindow();
    ~DateTimeConsoleWindow() override;

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

    /// Shows the times now (also done by the refresh routine).
    void UpdateView();

private:
    Vornis::DevConsole::ConsoleIntField& AddTimeOption(Vornis::DevConsole::ConsoleLayout& container,
                                                       const std::string& title, std::int32_t& value);
    void Synchronize();
    void ApplyDiscreteOffset();
    void ResetDiscreteOffset();
    void WriteFields();
    void OnDevToolsToggle(Vornis::DevConsole::ConsoleToggleProperty& toggle);
    void StopRefresh();

    std::shared_ptr<IDateTimeService> _service;
    std::shared_ptr<DateTimeService_Dev> _devService;
    Vornis::DevConsole::ConsoleLabelProperty* _deviceDateTime = nullptr;
    Vornis::DevConsole::ConsoleLabelProperty* _serviceDateTime = nullptr;
    Vornis::DevConsole::ConsoleToggleProperty* _devToolsToggle = nullptr;
    Vornis::DevConsole::ConsoleLayout* _devToolsRoot = nullptr;
    std::int32_t _years = 0, _months = 0, _days = 0, _hours = 0, _minutes = 0, _seconds = 0;
    Vornis::DevConsole::ConsoleIntField* _yearsField = nullptr;
    Vornis::DevConsole::ConsoleIntField* _monthsField = nullptr;
    Vornis::DevConsole::ConsoleIntField* _daysField = nullptr;
    Vornis::DevConsole::ConsoleIntField* _hoursField = nullptr;
    Vornis::DevConsole::ConsoleIntField* _minutesField = nullptr;
    Vornis::DevConsole::ConsoleIntField* _secondsField = nullptr;
    std::optional<int> _refreshRoutine;
    // Bumped whenever the refresh stops, so a routine left on a host that is gone cannot resume.
    std::uint64_t _refreshGeneration = 0;
};

}  // namespace Wendax::Timing
