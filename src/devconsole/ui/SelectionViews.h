#pragma once
// The views of the console's selections:
//   SelectionView         the widget: a button showing the chosen item's text
//   SelectionItemView     one row of the selection window
//   SelectionWindowView   the modal window: rows, a search field that filters them by a regular
//                         expression, a search and a close button
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devconsole/ui/BaseWidgetView.h"
#include "devconsole/ui/ConsoleButton.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/text/Regex.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/SelectionView".
class SelectionView final : public BaseWidgetView {
public:
    Platform::ObjectRef<Platform::Button> _button;
    Platform::ObjectRef<Platform::Text> _text;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;

    SelectionView() = default;
    SelectionView(const SelectionView& other)
        : BaseWidgetView(other), _button(other._button), _text(other._text), _layoutElement(other._layoutElement) {}

    static SelectionView& CreateView();

    Platform::Button& Button() const { return Referenced(_button, "_button"); }
    Platform::Text& Text() const { return Referenced(_text, "_text"); }
    Platform::LayoutElement& LayoutElement() const { return Referenced(_layoutElement, "_layoutElement"); }
    bool Interactable() const { return Button().Interactable(); }
    void SetInteractable(bool value) { Button().SetInteractable(value); }
    Platform::Event<>& Clicked() { return _clicked; }
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SelectionView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    Platform::Event<> _clicked;
    Platform::Subscription _buttonClicked;
};

class SelectionItemView final : public Platform::Component, public IConsoleTemplate {
public:
    Platform::ObjectRef<Platform::Image> _background;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Text> _text;
    Platform::ObjectRef<Platform::Button> _button;
    Platform::Color _normalColor = Platform::Color::clear;
    Platform::Color _selectedColor = Platform::Color::white;
    int Index = 0;

    SelectionItemView() = default;
    SelectionItemView(const SelectionItemView& other)
        : Component(other),
          _background(other._background),
          _icon(other._icon),
          _text(other._text),
          _button(other._button),
          _normalColor(other._normalColor),
          _selectedColor(other._selectedColor) {}

    std::shared_ptr<const Platform::Sprite> Icon() const;
    /// Shows the icon's object exactly when there is a picture.
    void SetIcon(std::shared_ptr<const Platform::Sprite> icon);
    const std::string& Text() const;
    void SetText(const std::string& text);
    bool Visible() const { return GetGameObject().ActiveSelf(); }
    void SetVisible(bool value) { GetGameObject().SetActive(value); }
    bool Selected() const { return _selected; }
    void SetSelected(bool value);
    Platform::Event<SelectionItemView&>& Clicked() { return _clicked; }
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SelectionItemView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    bool _selected = false;
    Platform::Event<SelectionItemView&> _clicked;
    Platform::Subscription _buttonClicked;
};

/// A window made anew for each press of a selection and destroyed when it closes. Rows are
/// filtered a pass at a time: typing waits until 0.5 s of real time passed since the last key,
/// then the list is hidden while the rows are tested, SearchRowsPerFrame a frame. Main thread.
class SelectionWindowView final : public Platform::Component, public IConsoleTemplate {
public:
    using Callback = std::function<void(bool success, int selectedItemIndex)>;
    static constexpr int SearchRowsPerFrame = 10;
    static constexpr float SearchDelay = 0.5f;

    Platform::ObjectRef<SelectionItemView> _selectionItemTemplate;
    Platform::ObjectRef<Platform::InputField> _searchInputField;
    Platform::ObjectRef<ConsoleButton> _searchButton;
    Platform::ObjectRef<ConsoleButton> _closeButton;
    Platform::ObjectRef<Platform::RectTransform> _itemsRoot;
    Platform::ObjectRef<Platform::ScrollRect> _scroll;

    SelectionWindowView() = default;
    SelectionWindowView(const SelectionWindowView& other);

    /// A copy of "Controls/SelectionWindowView" at the root of the active scene.
    static SelectionWindowView& CreateView();

    void AddItem(std::shared_ptr<const Platform::Sprite> icon, const std::string& text);
    /// Highlights that row; an index that fits no row highlights nothing.
    void SetSelectedItemIndex(int index);
    /// Above the pages, scrolled so the highlighted row stands in the middle where the content
    /// can scroll that far; keeps the callback for the close.
    void ShowModal(Callback callback);

    const std::vector<SelectionItemView*>& Items() const { return _items; }
    SelectionItemView* Selection() const { return _selection.Get(); }
    int SearchStage() const { return _searchStage; }
    bool IsSearchPending() const { return static_cast<bool>(_searchRoutine); }
    Platform::ScrollRect& Scroll() const { return Referenced(_scroll, "_scroll"); }
    Platform::RectTransform& ItemsRoot() const { return Referenced(_itemsRoot, "_itemsRoot"); }
    Platform::InputField& SearchInputField() const { return Referenced(_searchInputField, "_searchInputField"); }
    ConsoleButton& SearchButton() const { return Referenced(_searchButton, "_searchButton"); }
    ConsoleButton& CloseButton() const { return Referenced(_closeButton, "_closeButton"); }
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SelectionWindowView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSelected(SelectionItemView& row);
    void Close(bool success);
    void StopSearch();
    void RestartSearch(std::string pattern, float delay);
    /// One frame of the pass; whether it goes on.
    bool SearchStep();
    void EndSearchPass();

    Callback _callback;
    std::vector<SelectionItemView*> _items;
    Platform::ObjectRef<SelectionItemView> _selection;
    std::string _searchPattern;
    float _searchHoldtime = 0;
    int _searchStage = 0;
    std::size_t _searchNextRow = 0;
    std::unique_ptr<Platform::Regex> _searchExpression;
    Platform::RoutineHandle _searchRoutine;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Vornis::DevConsole::UI

PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::SelectionView, "Vornis.DevConsole.UI.SelectionView")
PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::SelectionItemView, "Vornis.DevConsole.UI.SelectionItemView")
PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::SelectionWindowView, "Vornis.DevConsole.UI.SelectionWindowView")
