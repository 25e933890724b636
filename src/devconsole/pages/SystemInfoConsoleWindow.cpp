/*
 * Builds the window once, in its constructor, and writes each fact twice: as a row of widgets and
 * as a line of the text in the shared state, which "Copy All" reads. The advertising identifier is
 * the exception: a placeholder stands in the text until the request is answered, and ShowIdfa then
 * updates both label and text. The button handlers and the request's callback hold the state only
 * weakly, so one that runs after the window is gone does nothing.
 */
#include "devconsole/pages/SystemInfoConsoleWindow.h"

#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "framework/records/BuildInfo.h"
#include "platform/device/AdvertisingIdentifier.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/HardwareInfo.h"
#include "platform/device/SystemInfo.h"
#include "sdk/Zentrik.h"

namespace Wendax::DevConsole {

namespace ConsoleUI = Vornis::DevConsole::UI;

namespace {

// Only a starting reservation that saves regrowth; the text may become longer.
constexpr std::size_t InfoCapacity = 256;
constexpr float IdfaCopyWidth = 150;
constexpr float CopyAllWidth = 200;
const Platform::Color KeyColor{0.7411765f, 0.7411765f, 1.0f, 1.0f};

// An empty reader also ends up as "N/A", because calling an empty std::function throws
// std::bad_function_call, a std::exception. An exception of another kind passes through and aborts
// the constructor.
std::string SdkVersion(const SystemInfoConsoleWindow::SdkVersionReader& read) {
    try {
        return std::to_string(read());
    } catch (const std::exception&) {
        return "N/A";
    }
}

}  // namespace

std::string SystemInfoConsoleWindow::FormatShaderLevel(int level) {
    // Division truncates toward zero and the remainder takes the sign of the level: 45 gives 4 and
    // 5, "4.5"; -45 gives -4 and -5, and the tenth is negated for "-4.5". For -5 the whole part is
    // 0 and loses the sign, so it is put in front by hand: "-0.5".
    const int whole = level / 10, tenth = level % 10;
    const bool negative = level < 0;
    return std::string(negative && whole == 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(negative ? -tenth : tenth);
}

SystemInfoConsoleWindow::SystemInfoConsoleWindow() : SystemInfoConsoleWindow(&ZentrikSdk::Zentrik::GetVersion) {}

SystemInfoConsoleWindow::SystemInfoConsoleWindow(const SdkVersionReader& sdkVersion) {
    SetCaption("Info");
    _state->info.reserve(InfoCapacity);
    const auto hardware = Platform::HardwareInfo::Facts();
    const auto version = BuildInfo::Version();

    AddHeader("Project");
    // Without a version the value is empty, so AddRecord leaves the whole row out.
    AddRecord("Version:", version ? version->ToString() : std::string());
    AddRecord("App id:", Platform::ApplicationInfo::PackageId());
    AddRecord("Commit id:", BuildInfo::CommitId());
    AddRecord("Engine version:", Platform::HardwareInfo::EngineVersion);
    AddRecord("Zentrik version:", SdkVersion(sdkVersion));

    AddHeader("Device");
    AddRecord("Name:", hardware.DeviceName);
    AddRecord("Type:", hardware.DeviceType);
    AddRecord("Model:", hardware.DeviceModel);
    AddRecord("OS:", Platform::SystemInfo::OperatingSystem());
    AddRecord("RAM:", std::to_string(Platform::SystemInfo::SystemMemorySize()));

    AddHeader("CPU");
    AddRecord("Type:", hardware.ProcessorType);
    AddRecord("Cores:", std::to_string(hardware.ProcessorCount));
    AddRecord("Frequency:", std::to_string(hardware.ProcessorFrequency));

    AddHeader("GPU");
    AddRecord("Vendor:", hardware.GraphicsDeviceVendor);
    AddRecord("Graphics API:", hardware.GraphicsDeviceVersion);
    AddRecord("VRAM:", std::to_string(hardware.GraphicsMemorySize));
    AddRecord("Multithreaded rendering:", hardware.GraphicsMultiThreaded ? "True" : "False");
    AddRecord("Shader level:", FormatShaderLevel(hardware.GraphicsShaderLevel));

    AddHeader("Other");
    AddAdvertisingIdentifier();

    ConsoleUI::AddSplitter(*this);
    auto& copyRow = ConsoleUI::AddHorizontalLayout(*this);
    std::weak_ptr<State> state = _state;
    ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(copyRow, "Copy All"), CopyAllWidth).AddClickHandler([state](ConsoleUI::ConsoleButton&) {
        if (auto s = state.lock()) Vornis::DevConsole::ConsoleUtils::SetClipboard(s->info);
    });
}

void SystemInfoConsoleWindow::AddHeader(const std::string& title) {
    // The first header finds the text empty and gets neither splitter nor blank line, so this test
    // has to come before the title is appended.
    if (!_state->info.empty()) {
        ConsoleUI::AddSplitter(*this);
        _state->info += "\n";
    }
    ConsoleUI::AddText(*this, title);
    _state->info += title + "\n";
}

ConsoleUI::ConsoleText& SystemInfoConsoleWindow::AddKey(Vornis::DevConsole::IConsoleContainerWidget& row, const std::string& key) {
    auto& text = ConsoleUI::AddText(row, key);
    text.SetTextAlignment(ConsoleUI::Alignment::MiddleRight);
    text.SetColor(KeyColor);
    return ConsoleUI::SetFixedWidth(text, KeyWidth);
}

void SystemInfoConsoleWindow::AddRecord(const std::string& key, const std::string& value) {
    // Returns before either output is touched, which keeps the rows and the copied text in step.
    if (value.empty()) return;
    _state->info += "    " + key + " " + value + "\n";
    auto& row = ConsoleUI::AddHorizontalLayout(*this);
    ConsoleUI::SetAlignment(row, ConsoleUI::Alignment::UpperLeft);
    AddKey(row, key);
    ConsoleUI::AddText(row, value);
}

void SystemInfoConsoleWindow::AddAdvertisingIdentifier() {
    // The placeholder and the state's two widget references must be in place before the request is
    // made, since ShowIdfa works through them alone.
    _state->info += std::string("    IDFA: ") + IdfaPlaceholder + "\n";
    auto& row = ConsoleUI::AddHorizontalLayout(*this);
    AddKey(row, "IDFA");
    _idfaText = &ConsoleUI::SetFlexibleWidth(ConsoleUI::AddText(row, Requesting), 1);
    _idfaCopy = &ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(row, "Copy"), IdfaCopyWidth);
    // Stays disabled until an identifier arrives, so that "Requesting..." or a failure text can't
    // be copied with it.
    _idfaCopy->SetInteractable(false);
    _state->idfaText = _idfaText;
    _state->idfaCopy = _idfaCopy;
    std::weak_ptr<State> weak = _state;
    // Reads the label at the time of the click, and so copies the identifier shown then, not the
    // text the row was built with.
    _idfaCopy->AddClickHandler([weak](ConsoleUI::ConsoleButton&) {
        auto state = weak.lock();
        if (auto* text = state ? state->idfaText.Get() : nullptr) Vornis::DevConsole::ConsoleUtils::SetClipboard(text->Text());
    });
    // An empty identifier is what counts as failure here; the callback's other two arguments are
    // ignored.
    const bool supported = Platform::AdvertisingIdentifier::Request([weak](const std::string& identifier, bool, const std::string&) {
        auto state = weak.lock();
        if (!state) return;
        if (identifier.empty()) ShowIdfa(*state, FailedToRequest, false);
        else ShowIdfa(*state, identifier, true);
    });
    if (!supported) ShowIdfa(*_state, NotSupported, false);
}

// Replaces the first placeholder in the text, so a second call would still change the label but
// leave the text as it is. The button is only ever enabled here, never disabled again.
void SystemInfoConsoleWindow::ShowIdfa(State& state, const std::string& value, bool copyable) {
    if (auto* text = state.idfaText.Get()) text->SetText(value);
    if (auto* copy = state.idfaCopy.Get(); copy && copyable) copy->SetInteractable(true);
    const auto at = state.info.find(IdfaPlaceholder);
    if (at != std::string::npos) state.info.replace(at, std::char_traits<char>::length(IdfaPlaceholder), value);
}

namespace SystemInfoConsoleWindowExtensions {

SystemInfoConsoleWindow& AddSystemInfoWindow(Vornis::DevConsole::IConsoleContainerWidget& container) {
    return Vornis::DevConsole::AddOwnedWidget(container, std::make_shared<SystemInfoConsoleWindow>());
}

}  // namespace SystemInfoConsoleWindowExtensions

}  // namespace Wendax::DevConsole
