/*
 * Builds the cells of a choice panel by copying a template and giving each copy an icon made from
 * its variant. A click travels from the cell's button through the cell's event to the panel, which
 * updates the look of all cells and then raises the index. The icon preparation is one function
 * shared by all cells, so it has to be installed before a panel is filled.
 */
#include "ui/kit/ChoosePanel.h"

#include "platform/math/Vector3.h"

namespace Wendax::UI {

namespace {
ChoosePanelItem::IconPreparer& Preparer() {
    // A function-local static is built on first use, so an installer running during static
    // initialisation still finds a constructed function.
    static ChoosePanelItem::IconPreparer preparer;
    return preparer;
}
}  // namespace

void ChoosePanelItem::SetIconPreparer(IconPreparer preparer) { Preparer() = std::move(preparer); }
bool ChoosePanelItem::HasIconPreparer() { return static_cast<bool>(Preparer()); }

Platform::Quaternion ChoosePanelItem::IconDefaultRotation() {
    return Platform::Quaternion::AngleAxis(-30, Platform::Vector3::right) *
           Platform::Quaternion::AngleAxis(-45, Platform::Vector3::up);
}

void ChoosePanelItem::Awake() {
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { _onSelected.Raise(*this); });
    // The colour found here is what deselecting restores later, so it is recorded before any
    // selection repaints the stroke.
    if (auto* stroke = _stroke.Get()) _strokeColor = stroke->GetColor();
}

void ChoosePanelItem::Select(bool selected) {
    auto* stroke = _stroke.Get();
    if (!stroke) return;
    stroke->SetColor(selected ? _strokeSelectColor : _strokeColor);
    if (auto* rect = stroke->GetComponent<Platform::RectTransform>()) {
        auto size = rect->SizeDelta();
        size.y = selected ? 322.7f : 297.7f;
        rect->SetSizeDelta(size);
    }
}

void ChoosePanelItem::CreateObjectIcon(const Platform::GameObject& src) {
    auto* parent = _objectIcon.Get();
    auto& copy = Platform::Object::Instantiate(src, parent ? &parent->GetTransform() : nullptr, false);
    copy.SetActive(true);
    _content = &copy;
    if (Preparer() && parent)
        Preparer()(copy, *parent, 1, IconDefaultRotation());
    else
        copy.GetTransform().SetLocalRotation(IconDefaultRotation());
}

// Rebuilds from nothing: old cells are destroyed first, so a missing template leaves the panel
// empty. Skipped variants take no place in the list, so indexes count cells: for A, null, B the
// cell of B has index 1.
void ChoosePanel::InitPanel(const std::vector<Platform::GameObject*>& variants) {
    for (auto& entry : _items)
        if (auto* item = entry.item.Get()) Platform::Object::Destroy(&item->GetGameObject());
    _items.clear();
    auto* itemTemplate = _itemTemplate.Get();
    if (!itemTemplate) return;
    for (Platform::GameObject* variant : variants) {
        if (!variant) continue;
        auto& object = Platform::Object::Instantiate(*itemTemplate, itemTemplate->GetTransform().Parent(), false);
        auto* item = object.GetComponent<ChoosePanelItem>();
        if (!item) {
            Platform::Object::Destroy(&object);
            continue;
        }
        item->CreateObjectIcon(*variant);
        Entry entry{Platform::ObjectRef<ChoosePanelItem>(item), {}};
        entry.selected = item->OnSelected().Subscribe([this](ChoosePanelItem& chosen) { Selected(chosen); });
        object.SetActive(true);
        _items.push_back(std::move(entry));
    }
    itemTemplate->SetActive(false);
}

void ChoosePanel::Selected(ChoosePanelItem& chosen) {
    int index = -1;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto* item = _items[i].item.Get();
        if (!item) continue;
        item->Select(item == &chosen);
        if (item == &chosen) index = static_cast<int>(i);
    }
    // Raised after the loop, so listeners see the new selection already drawn on every cell; the
    // index stays -1 if the chosen cell is not in the list.
    _onItemSelected.Raise(index);
}

}  // namespace Wendax::UI
