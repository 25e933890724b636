/*
 * Shows a modal list of rows, lets the user pick one or filter them by a regular expression, and
 * reports the outcome through a callback. Rows are added first and one may be preselected by
 * index; ShowModal then measures the list, scrolls to the selected row and stores the callback. A
 * click on a row selects it and closes the window with success, while the close button closes it
 * without. Text changes and the search button feed a single search that runs in steps, its
 * progress kept in members shared by the search methods.
 */
#include "devconsole/ui/SelectionViews.h"

#include <cmath>

#include "devconsole/host/ConsoleUtils.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Vornis::DevConsole::UI {

namespace {
float RealTimeNow() { return static_cast<float>(Platform::FrameLoop::Instance().RealtimeSinceStartup()); }
}  // namespace

// --- SelectionView ---

SelectionView& SelectionView::CreateView() { return InternalResources::CreateFromResource<SelectionView>("Controls/SelectionView"); }

// Gives the name of the first unset reference, the base class's before its own, or null when all
// are set.
const char* SelectionView::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    if (!_button.Get()) return "SelectionView._button";
    if (!_text.Get()) return "SelectionView._text";
    if (!_layoutElement.Get()) return "SelectionView._layoutElement";
    return nullptr;
}

void SelectionView::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_button);
    remap.Remap(_text);
    remap.Remap(_layoutElement);
}

void SelectionView::Awake() {
    if (auto* button = _button.Get()) _buttonClicked = button->OnClick().Subscribe([this] { _clicked.Raise(); });
}

// --- SelectionItemView ---

const char* SelectionItemView::MissingReference() const {
    if (!_background.Get()) return "SelectionItemView._background";
    if (!_icon.Get()) return "SelectionItemView._icon";
    if (!_text.Get()) return "SelectionItemView._text";
    if (!_button.Get()) return "SelectionItemView._button";
    return nullptr;
}

void SelectionItemView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_background);
    remap.Remap(_icon);
    remap.Remap(_text);
    remap.Remap(_button);
}

// The row passes itself along, so that one kind of handler in the window can tell which row was
// clicked.
void SelectionItemView::Awake() {
    if (auto* button = _button.Get()) _buttonClicked = button->OnClick().Subscribe([this] { _clicked.Raise(*this); });
}

// Lets go of the subscription whose handler captures this row, then of the row's listeners, such
// as the window's handler from AddItem.
void SelectionItemView::OnDestroy() {
    _buttonClicked = {};
    _clicked.RemoveAllListeners();
}

std::shared_ptr<const Platform::Sprite> SelectionItemView::Icon() const { return Referenced(_icon, "_icon").GetSprite(); }

void SelectionItemView::SetIcon(std::shared_ptr<const Platform::Sprite> icon) {
    auto& image = Referenced(_icon, "_icon");
    // A null icon hides the icon's object. The test has to come before the move below, which
    // empties `icon`.
    image.GetGameObject().SetActive(icon != nullptr);
    image.SetSprite(std::move(icon));
}

const std::string& SelectionItemView::Text() const { return Referenced(_text, "_text").GetText(); }

void SelectionItemView::SetText(const std::string& text) { Referenced(_text, "_text").SetText(text); }

// Changes this row alone; SelectionWindowView::SetSelected is what keeps a single row marked.
void SelectionItemView::SetSelected(bool value) {
    _selected = value;
    Referenced(_background, "_background").SetColor(value ? _selectedColor : _normalColor);
}

// --- SelectionWindowView ---

SelectionWindowView::SelectionWindowView(const SelectionWindowView& other)
    : Component(other),
      _selectionItemTemplate(other._selectionItemTemplate),
      _searchInputField(other._searchInputField),
      _searchButton(other._searchButton),
      _closeButton(other._closeButton),
      _itemsRoot(other._itemsRoot),
      _scroll(other._scroll) {}

SelectionWindowView& SelectionWindowView::CreateView() {
    return InternalResources::CreateFromResource<SelectionWindowView>("Controls/SelectionWindowView");
}

const char* SelectionWindowView::MissingReference() const {
    auto* row = _selectionItemTemplate.Get();
    if (!row) return "SelectionWindowView._selectionItemTemplate";
    // The rows are clones of the template, so a part missing there is reported under its own name
    // before any row is made.
    if (const char* missing = row->MissingReference()) return missing;
    if (!_searchInputField.Get()) return "SelectionWindowView._searchInputField";
    if (!_searchButton.Get()) return "SelectionWindowView._searchButton";
    if (!_closeButton.Get()) return "SelectionWindowView._closeButton";
    if (!_itemsRoot.Get()) return "SelectionWindowView._itemsRoot";
    if (!_scroll.Get()) return "SelectionWindowView._scroll";
    if (!_scroll.Get()->Content()) return "SelectionWindowView._scroll (its content)";
    return nullptr;
}

// A reference field added to this class needs a line here and one in the copy constructor, which
// lists such fields by hand.
void SelectionWindowView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_selectionItemTemplate);
    remap.Remap(_searchInputField);
    remap.Remap(_searchButton);
    remap.Remap(_closeButton);
    remap.Remap(_itemsRoot);
    remap.Remap(_scroll);
}

void SelectionWindowView::Awake() {
    if (auto* close = _closeButton.Get()) _subscriptions.push_back(close->Click().Subscribe([this](ConsoleButton&) { Close(false); }));
    if (auto* search = _searchButton.Get())
        _subscriptions.push_back(search->Click().Subscribe([this](ConsoleButton&) {
            // Dropping a search that still waits out its typing delay lets RestartSearch run the
            // first step at once.
            StopSearch();
            RestartSearch(SearchInputField().GetText(), 0);
        }));
    if (auto* field = _searchInputField.Get())
        _subscriptions.push_back(field->OnValueChanged().Subscribe([this](const std::string& text) { RestartSearch(text, SearchDelay); }));
}

void SelectionWindowView::OnDestroy() {
    StopSearch();
    _subscriptions.clear();
}

void SelectionWindowView::AddItem(std::shared_ptr<const Platform::Sprite> icon, const std::string& text) {
    auto& row = Platform::Object::Instantiate(Referenced(_selectionItemTemplate, "_selectionItemTemplate"), &ItemsRoot().GetTransform(), false);
    row.GetGameObject().SetActive(true);
    // Taken before the row is appended, so the first row gets 0 and Index equals the row's place
    // in `_items`, the number Close reports.
    row.Index = static_cast<int>(_items.size());
    row.SetIcon(std::move(icon));
    row.SetText(text);
    _subscriptions.push_back(row.Clicked().Subscribe([this](SelectionItemView& clicked) {
        SetSelected(clicked);
        Close(true);
    }));
    _items.push_back(&row);
}

// An index outside the list, such as -1 for no choice, leaves the selection as it was.
void SelectionWindowView::SetSelectedItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    SetSelected(*_items[static_cast<std::size_t>(index)]);
}

// The previous row is unmarked first: if it is the same row, the second call still leaves it
// marked.
void SelectionWindowView::SetSelected(SelectionItemView& row) {
    if (auto* previous = _selection.Get()) previous->SetSelected(false);
    _selection = &row;
    row.SetSelected(true);
}

void SelectionWindowView::ShowModal(Callback callback) {
    ConsoleUtils::MoveToDashboardTop(GetGameObject());
    auto& scroll = Scroll();
    // The sizes and the row position read below must already reflect the rows just added, so the
    // layout cannot wait for its normal pass.
    if (auto* rect = scroll.GetComponent<Platform::RectTransform>()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    auto* content = scroll.Content();
    auto* viewport = scroll.Viewport();
    if (content && viewport) {
        const auto contentRect = content->GetRect();
        const auto viewportRect = viewport->GetRect();
        scroll.SetHorizontal(contentRect.width > viewportRect.width);
        // Only content taller than the viewport scrolls: at equal heights the position would
        // divide by zero.
        auto* selected = _selection.Get();
        const float c = contentRect.height, v = viewportRect.height;
        if (selected && c > v) {
            // Puts the selected row in the middle of the viewport, where 1 is the top of the list.
            // With content 1000 high, a viewport of 400 and y = 500, the position is 1 - (500 -
            // 200) / 600 = 0.5.
            const float y = std::abs(selected->GetComponent<Platform::RectTransform>()->AnchoredPosition().y);
            scroll.SetVerticalNormalizedPosition(1.0f - (y - v * 0.5f) / (c - v));
        }
    }
    _callback = std::move(callback);
}

// The index goes out on failure as well: closing without success still reports the selected row,
// or -1 if there is none.
void SelectionWindowView::Close(bool success) {
    const int index = _selection.Get() ? _selection.Get()->Index : -1;
    // The callback is taken out of the member before it runs, so a callback that calls Close again
    // is not run twice. The window is destroyed only after it returns.
    if (auto callback = std::move(_callback)) {
        _callback = nullptr;
        callback(success, index);
    }
    Platform::Object::Destroy(&GetGameObject());
}

void SelectionWindowView::StopSearch() {
    if (!_searchRoutine) return;
    StopRoutine(_searchRoutine);
    _searchRoutine = {};
    _searchStage = 0;
    _searchExpression.reset();
}

// A pass already going through the rows is stopped, but a search still waiting is kept and just
// gets the new time and pattern. With a delay of 0.5, edits at 10.0 and 10.3 lead to one search,
// not before 10.8.
void SelectionWindowView::RestartSearch(std::string pattern, float delay) {
    if (_searchStage > 0 && _searchRoutine) StopSearch();
    _searchHoldtime = RealTimeNow() + delay;
    _searchPattern = std::move(pattern);
    // A waiting routine picks up the new values by itself; an inactive window starts no search.
    if (_searchRoutine || !IsActiveAndEnabled()) return;
    // The first step runs at once.
    _searchStage = 0;
    // With no delay and few enough rows the whole search finishes here and no routine is started.
    if (!SearchStep()) return;
    _searchRoutine = StartRoutine([this] {
        const bool more = SearchStep();
        // Cleared on the last step, as RestartSearch takes a held routine for a search in
        // progress.
        if (!more) _searchRoutine = {};
        return more;
    });
}

// Does one slice of the search and returns true while more remains. Stage 0 waits and prepares,
// stage 1 goes through the rows from `_searchNextRow`.
bool SelectionWindowView::SearchStep() {
    if (_searchStage == 0) {
        if (RealTimeNow() < _searchHoldtime) return true;
        if (!_searchPattern.empty()) {
            // The pattern is compiled once per pass, and before the list is hidden or any row is
            // changed.
            try {
                _searchExpression = std::make_unique<Platform::Regex>(_searchPattern);
            } catch (const Platform::RegexParseException& error) {
                // The rows stay as they are and the list stays shown.
                Platform::Console::LogWarning("The search pattern '" + _searchPattern + "' is not a valid regular expression: " + error.Message());
                _searchExpression.reset();
                _searchStage = 0;
                return false;
            }
        }
        _searchStage = 1;
        _searchNextRow = 0;
        // The list stays hidden until EndSearchPass, so a half-filtered state is not seen between
        // steps.
        if (auto* content = Scroll().Content()) content->GetGameObject().SetActive(false);
        Scroll().SetVerticalNormalizedPosition(1);
        // No expression exists for an empty pattern, so this branch must return before the
        // matching loop.
        if (_searchPattern.empty()) {
            for (auto* row : _items) row->SetVisible(true);
            EndSearchPass();
            return false;
        }
    }
    while (_searchNextRow < _items.size()) {
        auto* row = _items[_searchNextRow++];
        bool match = false;
        try {
            match = _searchExpression->IsMatch(row->Text());
        } catch (const Platform::RegexMatchLimitException&) {
            // A row whose text exceeds the match limit counts as not matching, and the pass goes
            // on.
            match = false;
        }
        row->SetVisible(match);
        // Pauses only if rows are left. If SearchRowsPerFrame were 50, 100 rows would take two
        // steps, the second also ending the pass.
        if (_searchNextRow % SearchRowsPerFrame == 0 && _searchNextRow < _items.size()) return true;
    }
    EndSearchPass();
    return false;
}

// Going back to stage 0 matters to RestartSearch, which stops a held routine only at a later
// stage.
void SelectionWindowView::EndSearchPass() {
    if (auto* content = Scroll().Content()) content->GetGameObject().SetActive(true);
    _searchExpression.reset();
    _searchStage = 0;
}

}  // namespace Vornis::DevConsole::UI
