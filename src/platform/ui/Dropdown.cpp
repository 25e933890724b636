/*
 * Keeps a chosen index within the option list, shows its text in the caption, and builds the open
 * list from a template at each opening. The _list reference alone tells whether the list is open:
 * Show sets it, Hide clears it, and a left click switches between them. A new value is clamped,
 * then shown, and SetValue raises the change event last.
 */
#include "platform/ui/Dropdown.h"

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace Platform {

Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      _captionText(other._captionText),
      _template(other._template),
      _itemText(other._itemText),
      _options(std::make_shared<OptionDataList>()),
      _value(other._value) {
    // A null record is copied as an empty one, so the indices still match the source and _value
    // points at the same entry.
    for (const auto& option : *other._options) _options->push_back(std::make_shared<OptionData>(option ? *option : OptionData{}));
}

void Dropdown::RemapReferences(const ObjectRemap& remap) {
    remap.Remap(_captionText);
    remap.Remap(_template);
    remap.Remap(_itemText);
}

void Dropdown::SetOptions(std::shared_ptr<OptionDataList> options) {
    _options = options ? std::move(options) : std::make_shared<OptionDataList>();
}

int Dropdown::Clamp(int value) const {
    const int last = static_cast<int>(_options->size()) - 1;
    // With no options last is -1, so every value ends as -1. With three options, 7 becomes 2 and
    // -5 becomes -1.
    if (value > last) value = last;
    return value < -1 ? -1 : value;
}

void Dropdown::SetValue(int value) {
    value = Clamp(value);
    const bool changed = value != _value;
    _value = value;
    RefreshShownValue();
    if (changed) _onValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = Clamp(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    auto* caption = _captionText.Get();
    if (!caption) return;
    // Checked again because the shared list may have shrunk since _value was clamped; a stale
    // index then shows an empty caption.
    const bool chosen = _value >= 0 && _value < static_cast<int>(_options->size());
    const auto& option = chosen ? (*_options)[static_cast<std::size_t>(_value)] : nullptr;
    caption->SetText(option ? option->text : std::string());
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || !IsActiveAndEnabled()) return;
    auto* listTemplate = _template.Get();
    if (!listTemplate) return;
    // The item's path inside the template, to find its counterpart in the copy.
    std::vector<std::string> itemPath;
    if (auto* item = _itemText.Get()) {
        // The template's own name is left out because the search starts at its copy. A label two
        // levels down gives its row's name, then its own.
        for (const GameObject* o = &item->GetGameObject(); o && o != &listTemplate->GetGameObject(); o = o->Parent())
            itemPath.insert(itemPath.begin(), o->Name());
    }
    auto& list = Object::Instantiate(listTemplate->GetGameObject(), &GetTransform(), false);
    list.SetName("Dropdown List");
    _list = &list;
    if (!itemPath.empty()) {
        std::string path;
        for (const auto& name : itemPath) path += (path.empty() ? "" : "/") + name;
        if (GameObject* item = list.Find(path)) {
            // The item row is the label's parent (the label itself when it sits on the list).
            GameObject* row = item->Parent() && item->Parent() != &list ? item->Parent() : item;
            auto* rowParent = row->Parent();
            for (std::size_t i = 0; i < _options->size(); ++i) {
                const std::string text = (*_options)[i] ? (*_options)[i]->text : std::string();
                auto& copy = Object::Instantiate(*row, rowParent ? &rowParent->GetTransform() : nullptr, false);
                copy.SetName("Item " + std::to_string(i) + ": " + text);
                if (auto* label = copy.GetComponentInChildren<Text>(true)) label->SetText(text);
                copy.SetActive(true);
            }
            // The row was only the pattern for the copies; left active it would show as an extra
            // entry.
            row->SetActive(false);
        }
    }
    // Comes last, so that with an inactive template the list appears with its rows already in
    // place.
    list.SetActive(true);
}

void Dropdown::Hide() {
    if (auto* list = _list.Get()) Object::Destroy(list);
    // Cleared at once, so IsExpanded is false and Show can open a new list without waiting for the
    // destroyed one to go.
    _list = nullptr;
}

void Dropdown::PickOption(int index) {
    if (!IsExpanded()) return;
    // Closed before the value is set, so listeners of the change find the list shut and may open
    // it again.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    if (IsExpanded()) Hide();
    else Show();
}

}  // namespace Platform
