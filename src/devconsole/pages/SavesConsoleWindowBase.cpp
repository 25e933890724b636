/*
 * Lets the user pick an embedded test save by collection or from a list of recent ones, and load,
 * delete or copy saves. Picking a collection refills the save list, and the load buttons follow
 * whether something is selected. Loading and deleting first go through `AskQuestion`, which swaps
 * the main frame for a yes/no frame until `Answer` swaps them back and runs the chosen action. A
 * confirmed load is stored in the recent list in PlayerPrefs and then handed to `LoadSave`. When
 * the window is built, that list is read back to restore the last choice.
 */
#include "devconsole/pages/SavesConsoleWindowBase.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/Selections.h"
#include "framework/records/EmbeddedSavesRepository.h"
#include "framework/records/WenGameSaveData.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/device/QuitRequest.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"

namespace Vornis::DevConsole {

namespace {

constexpr float CollectionsWidth = 300;
constexpr float LoadButtonWidth = 150;
const Platform::Color WarningColor(0.83137256f, 0.4f, 0.4117647f, 1);

}  // namespace

// --- the recent list ---

SavesConsoleWindowBase::SaveItem SavesConsoleWindowBase::SaveItem::Parse(const std::string& text) {
    // Splits at the first bar and trims both sides: "Main | saves/a" gives "Main" and "saves/a".
    // Later bars stay in the save part, so a collection name must not contain one.
    const auto bar = text.find('|');
    if (bar == std::string::npos) throw Platform::FormatException("Failed to parse string '" + text + "'");
    return {std::string(Platform::AsciiText::Trim(std::string_view(text).substr(0, bar))),
            std::string(Platform::AsciiText::Trim(std::string_view(text).substr(bar + 1)))};
}

const std::vector<SavesConsoleWindowBase::SaveItem>& SavesConsoleWindowBase::Data::RecentSaves() const {
    // Static, so the returned reference stays valid when there is no list yet.
    static const std::vector<SaveItem> none;
    return _recentSaves ? *_recentSaves : none;
}

// Keeps the list ordered from newest to oldest, without duplicates and no longer than
// `RecentSavesCapacity`. With A, B, C stored, pushing C gives C, A, B, and pushing a new D gives
// D, A, B, C before the cut at the capacity.
void SavesConsoleWindowBase::Data::PushRecentSave(const std::string& collection, const std::string& save) {
    if (!_recentSaves) _recentSaves.emplace();
    auto& list = *_recentSaves;
    const SaveItem item{collection, save};
    const auto found = std::find(list.begin(), list.end(), item);
    // Already the newest, so nothing moves. The second test is for an empty list, where `begin`
    // equals `end` and the item still has to be inserted.
    if (found == list.begin() && found != list.end()) return;
    if (found != list.end()) list.erase(found);
    list.insert(list.begin(), item);
    while (list.size() > static_cast<std::size_t>(RecentSavesCapacity)) list.pop_back();
}

std::string SavesConsoleWindowBase::Data::ToJson() const {
    auto document = Platform::JsonValue::object();
    // A list that was never created leaves its key out, which `FromJson` reads back as no list; a
    // created but empty one is written as an empty array.
    if (_recentSaves) {
        auto list = Platform::JsonValue::array();
        for (const auto& item : *_recentSaves) {
            auto entry = Platform::JsonValue::object();
            entry["Collection"] = item.Collection;
            entry["Save"] = item.Save;
            list.push_back(std::move(entry));
        }
        document["recentSaves"] = std::move(list);
    }
    return Platform::JsonText::Write(document);
}

// Accepts a missing or null list but is strict about the rest: a single malformed entry throws and
// rejects the whole text, which `ReadData` turns into an empty start.
SavesConsoleWindowBase::Data SavesConsoleWindowBase::Data::FromJson(const std::string& text) {
    const auto document = Platform::JsonText::Parse(text);
    if (!document.is_object()) throw Platform::SerializationException("The saves console's data is not an object.");
    Data data;
    const auto found = document.find("recentSaves");
    if (found == document.end() || found->is_null()) return data;
    if (!found->is_array()) throw Platform::SerializationException("The saves console's \"recentSaves\" is not a list.");
    data._recentSaves.emplace();
    for (const auto& entry : *found) {
        // `find` is called only on objects. Other entries get `end()` as a placeholder, and the
        // `is_object` test below rejects them before either iterator is read.
        const auto collection = entry.is_object() ? entry.find("Collection") : entry.end();
        const auto save = entry.is_object() ? entry.find("Save") : entry.end();
        if (!entry.is_object() || collection == entry.end() || save == entry.end() || !collection->is_string() || !save->is_string())
            throw Platform::SerializationException("A recent save of the saves console is not a collection and a save.");
        data._recentSaves->push_back({collection->get<std::string>(), save->get<std::string>()});
    }
    return data;
}

std::string SavesConsoleWindowBase::GetSaveName(const std::string& resourcePath) {
    // Takes both kinds of slash: "saves/main/level5" gives "level5". A path without a slash is
    // returned whole, and one ending in a slash gives an empty name.
    const auto slash = resourcePath.find_last_of("/\\");
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

// --- the window ---

SavesConsoleWindowBase::SavesConsoleWindowBase() : _data(ReadData()) {
    SetCaption("Saves");
    // Must run before `ShowStoredSaves`, which fills the selections and buttons created here.
    BuildLayout();
    ShowStoredSaves();
}

// Creates both frames once and later only toggles their visibility. The member pointers set here
// are used unchecked by the other methods, so each control must be built before anything calls
// those methods.
void SavesConsoleWindowBase::BuildLayout() {
    UI::AddText(*this, WarningText).SetTextAlignment(UI::Alignment::MiddleCenter).SetColor(WarningColor);

    _mainFrame = &UI::AddVerticalLayout(*this);
    auto& savesRow = UI::AddHorizontalLayout(*_mainFrame);
    _categoriesSelection = &UI::SetFixedWidth(UI::AddStringSelection(&savesRow), CollectionsWidth);
    _categoriesSelection->AddItems(ReadCollections());
    _collectionChanged = _categoriesSelection->ValueChanged().Subscribe([this](UI::StringSelection& selection) { FillSaves(selection.Value()); });
    _savesSelection = &UI::AddStringSelection(&savesRow);
    // The handler reads `_loadButton` when it runs, not when it subscribes. The button is made
    // just below, so this selection must not change its value before then.
    _saveChanged = _savesSelection->ValueChanged().Subscribe(
        [this](UI::StringSelection& selection) { _loadButton->SetInteractable(selection.HasValue()); });
    _loadButton = &UI::SetFixedWidth(UI::AddButton(savesRow, "Load"), LoadButtonWidth);
    _loadButton->SetInteractable(false);
    _loadButton->AddClickHandler([this](UI::ConsoleButton&) { OnLoadClicked(); });

    auto& recentRow = UI::AddHorizontalLayout(*_mainFrame);
    _recentSavesSelection = &UI::AddStringSelection(&recentRow);
    _recentSaveChanged = _recentSavesSelection->ValueChanged().Subscribe(
        [this](UI::StringSelection& selection) { _recentSaveLoadButton->SetInteractable(selection.HasValue()); });
    _recentSaveLoadButton = &UI::SetFixedWidth(UI::AddButton(recentRow, "Load"), LoadButtonWidth);
    _recentSaveLoadButton->SetInteractable(false);
    _recentSaveLoadButton->AddClickHandler([this](UI::ConsoleButton&) { OnRecentLoadClicked(); });

    auto& currentRow = UI::AddHorizontalLayout(*_mainFrame);
    UI::AddButton(currentRow, "Delete current save").AddClickHandler([this](UI::ConsoleButton&) { OnDeleteClicked(); });
    UI::AddButton(currentRow, "Copy current save").AddClickHandler([this](UI::ConsoleButton&) { CopySaveToClipboard(); });

    _confirmationFrame = &UI::AddVerticalLayout(*this);
    _confirmationText = &UI::AddText(*_confirmationFrame);
    UI::AddSpace(*_confirmationFrame);
    auto& answers = UI::AddHorizontalLayout(*_confirmationFrame);
    UI::AddButton(answers, "Yes").AddClickHandler([this](UI::ConsoleButton&) { Answer(true); });
    UI::AddButton(answers, "No").AddClickHandler([this](UI::ConsoleButton&) { Answer(false); });
    // Hidden until `AskQuestion` shows it, so that just one of the two frames is visible at a
    // time.
    _confirmationFrame->SetVisible(false);
}

// Fills the recent list and then picks a starting point: the newest recent save, else the main
// collection, else the first collection listed. With no collection at all, nothing is selected.
void SavesConsoleWindowBase::ShowStoredSaves() {
    for (const auto& item : _data.RecentSaves()) {
        // Saves that have left the index or lost their file are not offered, but they stay in
        // `_data` and are stored again with it.
        if (!Contains(item.Collection, item.Save)) continue;
        // The item's value is the text that `OnRecentLoadClicked` parses back into collection and
        // path; the label shows just the short name.
        _recentSavesSelection->AddItem(item.ToString(), item.Collection + " | " + GetSaveName(item.Save));
    }
    if (!_recentSavesSelection->Items().empty()) {
        _recentSavesSelection->SetSelectedItemIndex(0);
        _recentSaveLoadButton->SetInteractable(true);
    }

    const auto& recent = _data.RecentSaves();
    // Tries the newest stored save even if it was skipped above. `SelectSave` may then have
    // switched to its collection already, and the next line moves on to the main one.
    if (!recent.empty() && SelectSave(recent.front().Collection, recent.front().Save)) return;
    if (SelectCollection(MainCollection)) return;
    if (!_categoriesSelection->Items().empty()) SelectCollection(_categoriesSelection->Items().front().Value);
}

std::vector<std::string> SavesConsoleWindowBase::ReadCollections() {
    try {
        return Wendax::EmbeddedSavesRepository::GetCollections();
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The test saves' index cannot be read: ") + error.what());
        // An unreadable index leaves the window usable with an empty collection list.
        return {};
    }
}

// Returns just the saves whose file can be loaded, warning about each of the others. If an
// exception cuts the loop short, the saves gathered so far are still returned.
std::vector<std::string> SavesConsoleWindowBase::ReadSaves(const std::string& collection) {
    std::vector<std::string> saves;
    try {
        for (const auto& save : Wendax::EmbeddedSavesRepository::GetSaves(collection)) {
            if (Platform::Resources::LoadText(save)) saves.push_back(save);
            else Platform::Console::LogWarning("The test save '" + save + "' of '" + collection + "' has no file.");
        }
    } catch (const std::exception& error) {
        Platform::Console::LogError("The test saves of '" + collection + "' cannot be listed: " + error.what());
    }
    return saves;
}

bool SavesConsoleWindowBase::Contains(const std::string& collection, const std::string& save) {
    try {
        return Wendax::EmbeddedSavesRepository::ContainsSave(collection, save) && Platform::Resources::LoadText(save).has_value();
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The test saves' index cannot be read: ") + error.what());
        return false;
    }
}

bool SavesConsoleWindowBase::SelectCollection(const std::string& collection) {
    bool known = false;
    try {
        known = Wendax::EmbeddedSavesRepository::ContainsCollection(collection);
    } catch (const std::exception&) {
    }
    if (!known) return false;
    _categoriesSelection->SetValue(collection);
    // Called directly so that the list is filled whether or not `SetValue` raises the change
    // event. A second fill does no harm, because `FillSaves` clears the list first.
    FillSaves(collection);
    return true;
}

bool SavesConsoleWindowBase::SelectSave(const std::string& collection, const std::string& save) {
    if (!SelectCollection(collection)) return false;
    _savesSelection->SetValue(save);
    // Needed because `FillSaves`, run through `SelectCollection`, has just disabled the button.
    _loadButton->SetInteractable(_savesSelection->HasValue());
    return _savesSelection->HasValue();
}

void SavesConsoleWindowBase::FillSaves(const std::string& collection) {
    // The selection is dropped before the items, so it does not point at an entry that is gone.
    _savesSelection->SetSelectedItemIndex(-1);
    _savesSelection->Items().clear();
    for (const auto& save : ReadSaves(collection)) _savesSelection->AddItem(save, GetSaveName(save));
    // A fresh list has no chosen save, so loading stays off until one is picked.
    _loadButton->SetInteractable(false);
}

// --- questions and buttons ---

void SavesConsoleWindowBase::AskQuestion(const std::string& question, std::function<void()> yes, std::function<void()> no) {
    // Replaces the actions of any earlier question. Either may be null, in which case that answer
    // just returns to the main frame.
    _yesAction = std::move(yes);
    _noAction = std::move(no);
    _confirmationText->SetText(question);
    _mainFrame->SetVisible(false);
    _confirmationFrame->SetVisible(true);
}

void SavesConsoleWindowBase::Answer(bool yes) {
    // The chosen action is moved out and both members are cleared before it runs. An action that
    // asks a further question can then set new handlers without having them wiped here.
    auto action = yes ? std::move(_yesAction) : std::move(_noAction);
    _yesAction = nullptr;
    _noAction = nullptr;
    // The frames are switched back before the action runs, so a question asked by the action can
    // hide the main frame again and stay on screen.
    _mainFrame->SetVisible(true);
    _confirmationFrame->SetVisible(false);
    if (action) action();
}

void SavesConsoleWindowBase::OnLoadClicked() {
    if (!_savesSelection->HasValue() || !_categoriesSelection->HasValue()) return;
    const SaveItem item{_categoriesSelection->Value(), _savesSelection->Value()};
    // The item is captured by value, so the load uses the save named in the question even if the
    // selection changes meanwhile.
    AskQuestion("Load save '" + GetSaveName(item.Save) + "'?", [this, item] { ConfirmLoad(item); }, nullptr);
}

void SavesConsoleWindowBase::OnRecentLoadClicked() {
    if (!_recentSavesSelection->HasValue()) return;
    SaveItem item;
    // `Parse` throws on text without a bar; the error is logged and no question is asked.
    try {
        item = SaveItem::Parse(_recentSavesSelection->Value());
    } catch (const std::exception& error) {
        Platform::Console::LogError(error.what());
        return;
    }
    AskQuestion("Load save '" + GetSaveName(item.Save) + "'?", [this, item] { ConfirmLoad(item); }, nullptr);
}

void SavesConsoleWindowBase::OnDeleteClicked() {
    AskQuestion(
        "Delete current game save?",
        [] {
            // Caught inside the action, because `Answer` calls it without any handling of its own.
            try {
                Wendax::WenGameSaveData::DeleteAndCloseApplication();
            } catch (const std::exception& error) {
                Platform::Console::LogError(std::string("The current save cannot be deleted: ") + error.what());
            }
        },
        nullptr);
}

void SavesConsoleWindowBase::ConfirmLoad(const SaveItem& item) {
    _data.PushRecentSave(item.Collection, item.Save);
    // Stored before `LoadSave`, since an override may close the application, as the game's window
    // does. The save is therefore remembered even when loading it fails.
    StoreData();
    LoadSave(item.Save);
}

// Runs while the constructor initialises `_data`, before any control exists, so it must not touch
// the layout.
SavesConsoleWindowBase::Data SavesConsoleWindowBase::ReadData() {
    const auto text = Platform::PlayerPrefs::GetString(DataKey);
    // Empty text means nothing is stored, which is normal at a first start and is not logged as an
    // error.
    if (text.empty()) return {};
    try {
        return Data::FromJson(text);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The saves console's recent saves do not read and start empty: ") + error.what());
        // The unreadable text stays in PlayerPrefs until the next confirmed load overwrites it.
        return {};
    }
}

// Writes the whole list as one text under `DataKey`, replacing the previous one.
void SavesConsoleWindowBase::StoreData() const { Platform::PlayerPrefs::SetString(DataKey, _data.ToJson()); }

void SavesConsoleWindowBase::CloseApplication() { Platform::QuitRequest::Quit(); }

}  // namespace Vornis::DevConsole
