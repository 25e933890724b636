/*
 * Shows named sections of name and value rows in a console window, and writes the same data as
 * plain text for the clipboard. The constructor fills the sections; OnConsoleInitialize then puts
 * the Misc section last and lets each section and its records create their widgets. Copy buttons
 * for sections and for the whole window build their text at the click, from the records as they
 * are then. The advertising identifier's row differs: it requests its value while being created,
 * and a callback updates it.
 */
#include "devconsole/host/SystemInfoWindow.h"

#include <algorithm>
#include <cctype>

#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/ConsoleText.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/device/AdvertisingIdentifier.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/HardwareInfo.h"
#include "platform/device/SystemInfo.h"

namespace Vornis::DevConsole::UI {

namespace {

// Compares byte by byte, so letters outside a single byte are not folded. The casts are needed
// because tolower is undefined for negative values other than EOF, which a plain char can hold.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

// --- Record ---

void SystemInfoWindow::Record::CreateNameView(IConsoleContainerWidget& row) const {
    auto& name = AddText(row, _name + ":");
    name.SetTextAlignment(Alignment::MiddleRight);
    name.SetColor({0.7411765f, 0.7411765f, 1.0f, 1.0f});
    SetFixedWidth(name, NameWidth);
}

void SystemInfoWindow::Record::CreateView(IConsoleContainerWidget& window) {
    // Only the screen leaves the row out; WriteToReport still writes its name, so an empty Vendor
    // gives a line with "Vendor: " and nothing after it.
    if (_value.empty()) return;
    auto& row = AddHorizontalLayout(window);
    SetAlignment(row, Alignment::UpperLeft);
    CreateNameView(row);
    AddText(row, _value);
}

void SystemInfoWindow::Record::WriteToReport(std::string& report) const { report += _name + ": " + _value + "\n"; }

void SystemInfoWindow::AdvertisingIdentifierRecord::CreateView(IConsoleContainerWidget& window) {
    auto& row = AddHorizontalLayout(window);
    CreateNameView(row);
    auto& text = AddText(row, "Requesting...");
    SetFlexibleWidth(text, 1);
    auto& copy = SetFixedWidth(AddButton(row, "Copy"), CopyButtonWidth);
    // Stays disabled until an identifier arrives, so that "Requesting..." or a failure text cannot
    // be copied as if it were one.
    copy.SetInteractable(false);
    Platform::ObjectRef<ConsoleText> shown(&text);
    // Reads the text at the click, not now, because the identifier replaces the placeholder later.
    copy.AddClickHandler([shown](ConsoleButton&) {
        if (auto* t = shown.Get()) ConsoleUtils::SetClipboard(t->Text());
    });
    Platform::ObjectRef<ConsoleButton> button(&copy);
    // The reply may come after the window is gone, so the callback holds the record weakly and
    // checks each widget reference before use. weak_from_this needs a shared owner, which the
    // section's list of records provides.
    std::weak_ptr<AdvertisingIdentifierRecord> self = weak_from_this();
    const bool supported = Platform::AdvertisingIdentifier::Request([self, shown, button](const std::string& identifier, bool, const std::string&) {
        auto record = self.lock();
        // An empty identifier counts as a failure. The failure text goes to the row and, if the
        // record still lives, to the value used by reports; the button stays disabled.
        if (identifier.empty()) {
            if (record) record->_value = FailedToRequest;
            if (auto* t = shown.Get()) t->SetText(FailedToRequest);
            return;
        }
        if (auto* t = shown.Get()) t->SetText(identifier);
        if (auto* b = button.Get()) b->SetInteractable(true);
    });
    // The row gets its final text here instead of waiting for a reply.
    if (!supported) {
        _value = NotSupported;
        text.SetText(NotSupported);
    }
}

// --- Section ---

void SystemInfoWindow::Section::AddRecord(const std::string& name, const std::string& value) {
    AddRecord(std::make_shared<ConstantRecord>(name, value));
}

void SystemInfoWindow::Section::AddRecord(std::shared_ptr<Record> record) {
    // Null is refused on entry because the lookups, views and reports dereference every record
    // unchecked.
    if (!record) throw Platform::ArgumentNullException("record");
    _records.push_back(std::move(record));
}

// The first match wins. AddRecord accepts duplicate names, so a second "Name" row is found only
// once the first is removed; -1 means no match.
int SystemInfoWindow::Section::IndexOfRecord(const std::string& name) const {
    for (std::size_t i = 0; i < _records.size(); ++i)
        if (SameIgnoringCase(_records[i]->Name(), name)) return static_cast<int>(i);
    return -1;
}

bool SystemInfoWindow::Section::RemoveRecord(const std::string& name) {
    const int index = IndexOfRecord(name);
    if (index < 0) return false;
    _records.erase(_records.begin() + index);
    return true;
}

// The name only picks the slot, and the record keeps its own: replacing "RAM" with a record named
// "Memory" renames the row, and a later search for "RAM" no longer finds it.
void SystemInfoWindow::Section::AddOrReplaceRecord(const std::string& name, std::shared_ptr<Record> record) {
    if (!record) throw Platform::ArgumentNullException("record");
    const int index = IndexOfRecord(name);
    if (index < 0) _records.push_back(std::move(record));
    else _records[static_cast<std::size_t>(index)] = std::move(record);
}

void SystemInfoWindow::Section::AddOrReplaceRecord(const std::string& name, const std::string& value) {
    AddOrReplaceRecord(name, std::make_shared<ConstantRecord>(name, value));
}

void SystemInfoWindow::Section::CreateView(IConsoleContainerWidget& window) {
    // The first section has nothing above it to be set apart from.
    if (!window.Widgets().empty()) {
        AddSpace(window, 20);
        AddSplitter(window);
    }
    auto& header = AddHorizontalLayout(window);
    AddText(header, _name);
    AddFlexibleSpace(header);
    auto& copy = SetFixedWidth(AddButton(header, "Copy"), CopyButtonWidth);
    // Sections live as long as the window that shows them.
    copy.AddClickHandler([this](ConsoleButton&) {
        std::string report;
        report.reserve(512);
        WriteToReport(report);
        ConsoleUtils::SetClipboard(report);
    });
    for (const auto& record : _records) record->CreateView(window);
}

void SystemInfoWindow::Section::WriteToReport(std::string& report) const {
    report += _name + "\n" + std::string(_name.size(), '=') + "\n";
    for (const auto& record : _records) record->WriteToReport(report);
}

// --- SystemInfoWindow ---

SystemInfoWindow::SystemInfoWindow() {
    SetCaption("System Info");
    SetSpacing(10);
    const auto hardware = Platform::HardwareInfo::Facts();
    const auto& invariant = Platform::CultureCatalog::InvariantCulture();

    auto& project = AddSection("Project");
    project.AddRecord("Version", Platform::ApplicationInfo::Version());
    project.AddRecord("App id", Platform::ApplicationInfo::PackageId());
    project.AddRecord("Engine version", Platform::HardwareInfo::EngineVersion);

    auto& device = AddSection("Device");
    device.AddRecord("Name", hardware.DeviceName);
    device.AddRecord("Type", hardware.DeviceType);
    device.AddRecord("Model", hardware.DeviceModel);
    device.AddRecord("OS", Platform::SystemInfo::OperatingSystem());
    device.AddRecord("RAM", std::to_string(Platform::SystemInfo::SystemMemorySize()));

    auto& cpu = AddSection("CPU");
    cpu.AddRecord("Type", hardware.ProcessorType);
    cpu.AddRecord("Cores", std::to_string(hardware.ProcessorCount));
    cpu.AddRecord("Frequency", std::to_string(hardware.ProcessorFrequency));

    auto& gpu = AddSection("GPU");
    gpu.AddRecord("Vendor", hardware.GraphicsDeviceVendor);
    gpu.AddRecord("Graphics API", hardware.GraphicsDeviceVersion);
    gpu.AddRecord("VRAM", std::to_string(hardware.GraphicsMemorySize));
    gpu.AddRecord("MT rendering", hardware.GraphicsMultiThreaded ? "True" : "False");
    // Level 45 shows as "4.5" and 50 as "5.0". Dividing by 10.0 rather than 10 keeps the fraction,
    // and the invariant culture keeps a decimal point whatever the device's language.
    gpu.AddRecord("Shader level", Platform::Format(invariant, "{0:N1}", hardware.GraphicsShaderLevel / 10.0));

    MiscSection().AddRecord(std::make_shared<AdvertisingIdentifierRecord>());
}

// Looks before adding, since AddSection does not check for duplicates and GetSection would find
// only the first of two.
SystemInfoWindow::Section& SystemInfoWindow::GetOrAddSection(const std::string& name) {
    if (auto* section = GetSection(name)) return *section;
    return AddSection(name);
}

SystemInfoWindow::Section* SystemInfoWindow::GetSection(const std::string& name) const {
    const int index = IndexOfSection(name);
    return index < 0 ? nullptr : _sections[static_cast<std::size_t>(index)].get();
}

int SystemInfoWindow::IndexOfSection(const std::string& name) const {
    for (std::size_t i = 0; i < _sections.size(); ++i)
        if (_sections[i]->Name() == name) return static_cast<int>(i);
    return -1;
}

SystemInfoWindow::Section& SystemInfoWindow::AddSection(const std::string& name) { return AddSection(std::make_shared<Section>(name)); }

SystemInfoWindow::Section& SystemInfoWindow::AddSection(std::shared_ptr<Section> section) {
    if (!section) throw Platform::ArgumentNullException("section");
    // Growing the vector moves only the shared pointers, so references to sections returned
    // earlier, such as those the constructor fills, stay valid.
    _sections.push_back(std::move(section));
    return *_sections.back();
}

// Finds or adds the section on first use and remembers its address, which still holds after
// OnConsoleInitialize reorders the list.
SystemInfoWindow::Section& SystemInfoWindow::MiscSection() {
    if (!_miscSection) _miscSection = &GetOrAddSection(MiscSectionName);
    return *_miscSection;
}

std::string SystemInfoWindow::CreateReport() const {
    std::string report;
    report.reserve(512);
    for (std::size_t i = 0; i < _sections.size(); ++i) {
        // Written before each section but the first, so the report neither starts nor ends with an
        // extra empty line.
        if (i > 0) report += "\n";
        _sections[i]->WriteToReport(report);
    }
    return report;
}

void SystemInfoWindow::OnConsoleInitialize(IDevConsoleDesigner&) {
    const int misc = IndexOfSection(MiscSectionName);
    // The constructor adds Misc before the owner can add sections, so it has to be moved: Project,
    // Misc, Extra becomes Project, Extra, Misc. Reports made afterwards follow the new order too.
    if (misc >= 0 && misc != static_cast<int>(_sections.size()) - 1) {
        // This copy keeps the section alive through the erase, which could otherwise release its
        // last owner.
        auto section = _sections[static_cast<std::size_t>(misc)];
        _sections.erase(_sections.begin() + misc);
        _sections.push_back(std::move(section));
    }
    // All sections build into this one window in turn, so each later one finds widgets already
    // there and sets itself apart with a splitter.
    for (const auto& section : _sections) section->CreateView(*this);
    AddSplitter(*this);
    auto& footer = AddHorizontalLayout(*this);
    SetAlignment(footer, Alignment::MiddleRight);
    SetFixedWidth(AddButton(footer, "Copy All"), CopyButtonWidth).AddClickHandler([this](ConsoleButton&) {
        ConsoleUtils::SetClipboard(CreateReport());
    });
}

SystemInfoWindow& AddSystemInfoWindow(IConsoleContainerWidget& container) {
    // Through the returned reference the caller can still add sections and rows before
    // OnConsoleInitialize builds the widgets.
    return AddOwnedWidget(container, std::make_shared<SystemInfoWindow>());
}

}  // namespace Vornis::DevConsole::UI
