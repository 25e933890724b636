#pragma once
// Console window of the clock: device and service time, a sync button, and the development
// clock's calendar offset.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/pages/ConsoleRefreshRoutine.h"
#include "devconsole/ui/ConsoleWindow.h"

namespace Vornis::DevConsole::UI {
class ConsoleText;
class ConsoleToggle;
class ConsoleVertictalLayout;
class IntInputField;
}  // namespace Vornis::DevConsole::UI

namespace Wendax::Timing {

class IDateTimeService;
class DateTimeService_Dev;

/// Takes the clock from the attached host's container when constructed; without one (or with a
/// disabled clock) the window is not interactable. The offset controls work only with the
/// development clock. While the console is open the view refreshes at once and then every
/// RefreshInterval seconds of real time, driven by the host object.
class DateTimeConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow,
                                    public Vornis::DevConsole::IConsoleOpeningHandler,
                                    public Vornis::DevConsole::IConsoleClosedHandler,
                                    public std::enable_shared_from_this<DateTimeConsoleWindow> {
public:
    static constexpr double RefreshInterval = 0.3;

    DateTimeConsoleWindow();
    ~DateTimeConsoleWindow() override;

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

    /// Shows the times now (also done by the refresh routine).
    void UpdateView();

private:
    Vornis::DevConsole::UI::IntInputField& AddTimeOption(Vornis::DevConsole::IConsoleContainerWidget& container,
                                                        const std::string& title, std::int32_t& value);
    void Synchronize();
    void ApplyDiscreteOffset();
    void ResetDiscreteOffset();
    void WriteFields();
    void OnDevToolsToggle(bool value);

    std::shared_ptr<IDateTimeService> _service;
    std::shared_ptr<DateTimeService_Dev> _devService;
    Vornis::DevConsole::UI::ConsoleText* _deviceDateTime = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _serviceDateTime = nullptr;
    Vornis::DevConsole::UI::ConsoleToggle* _devToolsToggle = nullptr;
    Vornis::DevConsole::UI::ConsoleVertictalLayout* _devToolsRoot = nullptr;
    std::int32_t _years = 0, _months = 0, _days = 0, _hours = 0, _minutes = 0, _seconds = 0;
    Vornis::DevConsole::UI::IntInputField* _yearsField = nullptr;
    Vornis::DevConsole::UI::IntInputField* _monthsField = nullptr;
    Vornis::DevConsole::UI::IntInputField* _daysField = nullptr;
    Vornis::DevConsole::UI::IntInputField* _hoursField = nullptr;
    Vornis::DevConsole::UI::IntInputField* _minutesField = nullptr;
    Vornis::DevConsole::UI::IntInputField* _secondsField = nullptr;
    ConsoleRefreshRoutine _refresh;
};

}  // namespace Wendax::Timing
