#pragma once
// A console window listing facts about the build and the device in named sections, with a copy
// button per section and one for the whole report.
#include <memory>
#include <string>
#include <vector>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/ui/ConsoleWindow.h"

namespace Vornis::DevConsole::UI {

/// The facts are read when the window is constructed; the owner may add or replace rows before
/// the console's initialise broadcast, which builds the widgets (later changes reach the reports
/// only). Main thread only.
class SystemInfoWindow : public CustomConsoleWindow, public IConsoleInitializeHandler {
public:
    static constexpr float CopyButtonWidth = 150;
    static constexpr const char* MiscSectionName = "Misc";

    class Record {
    public:
        static constexpr float NameWidth = 250;
        virtual ~Record() = default;
        const std::string& Name() const { return _name; }
        const std::string& Value() const { return _value; }
        /// Nothing for an empty value.
        virtual void CreateView(IConsoleContainerWidget& window);
        /// "name: value" and a line break.
        virtual void WriteToReport(std::string& report) const;

    protected:
        Record(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
        /// The name and ":" in light violet, right-aligned in NameWidth.
        void CreateNameView(IConsoleContainerWidget& row) const;
        std::string _name;
        std::string _value;
    };

    class ConstantRecord final : public Record {
    public:
        ConstantRecord(std::string name, std::string value) : Record(std::move(name), std::move(value)) {}
    };

    /// Asks the platform for the identifier when its view is made. The row and its copy button
    /// show the identifier; the reports keep "N/A" for it.
    class AdvertisingIdentifierRecord final : public Record, public std::enable_shared_from_this<AdvertisingIdentifierRecord> {
    public:
        static constexpr const char* NotAvailable = "N/A";
        static constexpr const char* NotSupported = "Not supported";
        static constexpr const char* FailedToRequest = "Failed to request";
        AdvertisingIdentifierRecord() : Record("IDFA", NotAvailable) {}
        void CreateView(IConsoleContainerWidget& window) override;
    };

    class Section {
    public:
        explicit Section(std::string name) : _name(std::move(name)) {}
        virtual ~Section() = default;
        const std::string& Name() const { return _name; }
        const std::vector<std::shared_ptr<Record>>& Records() const { return _records; }
        void AddRecord(const std::string& name, const std::string& value);
        void AddRecord(std::shared_ptr<Record> record);
        /// Row names ignore case.
        int IndexOfRecord(const std::string& name) const;
        bool RemoveRecord(const std::string& name);
        /// In place of the first row of that name, else appended.
        void AddOrReplaceRecord(const std::string& name, std::shared_ptr<Record> record);
        void AddOrReplaceRecord(const std::string& name, const std::string& value);
        /// The header (space and splitter first when the window holds widgets), then the rows.
        virtual void CreateView(IConsoleContainerWidget& window);
        /// The name, a line of "=" as long, the rows.
        virtual void WriteToReport(std::string& report) const;

    private:
        std::string _name;
        std::vector<std::shared_ptr<Record>> _records;
    };

    SystemInfoWindow();

    const std::vector<std::shared_ptr<Section>>& Sections() const { return _sections; }
    /// Section names compare exactly.
    Section& GetOrAddSection(const std::string& name);
    Section* GetSection(const std::string& name) const;
    bool ContainsSection(const std::string& name) const { return IndexOfSection(name) >= 0; }
    int IndexOfSection(const std::string& name) const;
    Section& AddSection(const std::string& name);
    Section& AddSection(std::shared_ptr<Section> section);
    Section& MiscSection();
    /// The sections' reports with an empty line between two.
    std::string CreateReport() const;

    void OnConsoleInitialize(IDevConsoleDesigner& console) override;

private:
    std::vector<std::shared_ptr<Section>> _sections;
    Section* _miscSection = nullptr;
};

/// Constructs the window and adds it to the container (a page).
SystemInfoWindow& AddSystemInfoWindow(IConsoleContainerWidget& container);

}  // namespace Vornis::DevConsole::UI
