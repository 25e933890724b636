#pragma once
// Console window "Saves": replaces the local save with one of the test saves shipped with the
// game, keeps the ten loaded last, deletes the current save and copies it. The game's record is
// the derived window's business.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devconsole/ui/ConsoleWindow.h"
#include "platform/core/Event.h"

namespace Vornis::DevConsole::UI {
class ConsoleButton;
class ConsoleText;
class ConsoleVertictalLayout;
class StringSelection;
}  // namespace Vornis::DevConsole::UI

namespace Vornis::DevConsole {

class SavesConsoleWindowBase : public UI::CustomConsoleWindow {
public:
    static constexpr int RecentSavesCapacity = 10;
    /// The player preference of the recent list (a store key, not a text's).
    static constexpr const char* PreferenceName = "tl_saves_console_window";
    static constexpr const char* DataKey = PreferenceName;
    static constexpr const char* MainCollection = "Main";
    static constexpr const char* WarningText = "WARNING!\nSome actions here lead to app quit.";

    /// A test save of a collection; the text form is "Collection | Save".
    struct SaveItem {
        std::string Collection;
        std::string Save;

        bool operator==(const SaveItem&) const = default;
        std::string ToString() const { return Collection + " | " + Save; }
        /// Cut at the first '|', both sides trimmed; FormatException "Failed to parse string '…'"
        /// without one.
        static SaveItem Parse(const std::string& text);
    };

    /// The recent list, newest first, stored as JSON under DataKey.
    class Data {
    public:
        const std::vector<SaveItem>& RecentSaves() const;
        /// Moves or inserts the entry at the front, then keeps the newest RecentSavesCapacity.
        void PushRecentSave(const std::string& collection, const std::string& save);
        /// {"recentSaves":[{"Collection":…,"Save":…}]}, the member left out without a list.
        std::string ToJson() const;
        /// SerializationException for text that is not that form.
        static Data FromJson(const std::string& text);

    private:
        std::optional<std::vector<SaveItem>> _recentSaves;
    };

    /// The last component of a resource path (after the last '/' or '\').
    static std::string GetSaveName(const std::string& resourcePath);

    ~SavesConsoleWindowBase() override = default;

    const Data& StoredData() const { return _data; }
    UI::StringSelection& Collections() const { return *_categoriesSelection; }
    UI::StringSelection& Saves() const { return *_savesSelection; }
    UI::StringSelection& RecentSaves() const { return *_recentSavesSelection; }
    UI::ConsoleButton& LoadButton() const { return *_loadButton; }
    UI::ConsoleButton& RecentSaveLoadButton() const { return *_recentSaveLoadButton; }
    UI::ConsoleVertictalLayout& MainFrame() const { return *_mainFrame; }
    UI::ConsoleVertictalLayout& ConfirmationFrame() const { return *_confirmationFrame; }
    UI::ConsoleText& ConfirmationText() const { return *_confirmationText; }

protected:
    /// Reads the recent list, builds the window and shows the stored saves the repository still
    /// holds; the derived window adds its own controls below.
    SavesConsoleWindowBase();

    virtual void CopySaveToClipboard() = 0;
    virtual void LoadSave(const std::string& resourcePath) = 0;

    static void CloseApplication();

private:
    /// The stored entries the repository still holds, then the first selection that succeeds.
    void ShowStoredSaves();
    void BuildLayout();
    /// The repository's collections; an index that does not read is logged and lists none.
    static std::vector<std::string> ReadCollections();
    /// The collection's saves whose resource exists; the others are logged and left out.
    static std::vector<std::string> ReadSaves(const std::string& collection);
    static bool Contains(const std::string& collection, const std::string& save);
    bool SelectCollection(const std::string& collection);
    bool SelectSave(const std::string& collection, const std::string& save);
    void FillSaves(const std::string& collection);
    void AskQuestion(const std::string& question, std::function<void()> yes, std::function<void()> no);
    void Answer(bool yes);
    void OnLoadClicked();
    void OnRecentLoadClicked();
    void OnDeleteClicked();
    void ConfirmLoad(const SaveItem& item);
    static Data ReadData();
    void StoreData() const;

    UI::ConsoleVertictalLayout* _mainFrame = nullptr;
    UI::StringSelection* _categoriesSelection = nullptr;
    UI::StringSelection* _savesSelection = nullptr;
    UI::StringSelection* _recentSavesSelection = nullptr;
    UI::ConsoleButton* _loadButton = nullptr;
    UI::ConsoleButton* _recentSaveLoadButton = nullptr;
    UI::ConsoleVertictalLayout* _confirmationFrame = nullptr;
    UI::ConsoleText* _confirmationText = nullptr;
    std::function<void()> _yesAction;
    std::function<void()> _noAction;
    Data _data;
    Platform::Subscription _collectionChanged;
    Platform::Subscription _saveChanged;
    Platform::Subscription _recentSaveChanged;
};

}  // namespace Vornis::DevConsole
