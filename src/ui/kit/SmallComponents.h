#pragma once
// Small UI helpers: a touch area that draws nothing, a loading state of a button, and a list of
// views cloned from its first item.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Console.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI {

/// Catches touches inside its rect without drawing anything (headless nothing is drawn anyway).
class RaycastTargetArea : public Platform::Graphic {
public:
    RaycastTargetArea() = default;
    RaycastTargetArea(const RaycastTargetArea&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RaycastTargetArea>(*this); }
};

/// Non-interactable with its loading objects shown while enabled.
class LoadingButtonState : public Platform::Component {
public:
    LoadingButtonState() = default;
    LoadingButtonState(const LoadingButtonState&) = default;

    void SetState(bool isLoading);
    void Configure(WenButton* button, std::vector<Platform::GameObject*> loading, std::vector<Platform::GameObject*> normal);

protected:
    void OnEnable() override { SetState(true); }
    void OnDisable() override { SetState(false); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LoadingButtonState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::ObjectRef<WenButton> _button;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _loadingState, _normalState;
};

/// Views of a list made by cloning item 0 under its parent.
template <class T>
class DuplicatesList {
public:
    /// Logs "{name}: Set at least 1 item for Duplicates List to clone from!" without items.
    DuplicatesList(const std::string& ownerName, std::vector<T*> items) {
        for (T* item : items) _items.emplace_back(item);
        if (_items.empty())
            Platform::Console::LogError(ownerName + ": Set at least 1 item for Duplicates List to clone from!");
    }

    /// Makes `total` items, calling `action` for each (the template first or last), and destroys
    /// the items from `total` on, the template too when `total` is 0.
    void Init(int total, const std::function<void(T&, int)>& action, bool isFirstItemProcessedLast) {
        if (_items.empty()) return;
        T* first = _items.front().Get();
        if (!first) return;
        if (action && !isFirstItemProcessedLast) action(*first, 0);
        for (int i = 1; i < total; ++i) {
            T* item = static_cast<std::size_t>(i) < _items.size() ? _items[static_cast<std::size_t>(i)].Get() : nullptr;
            if (!item) {
                item = &Platform::Object::Instantiate(*first, first->GetTransform().Parent(), false);
                if (static_cast<std::size_t>(i) < _items.size())
                    _items[static_cast<std::size_t>(i)] = item;
                else
                    _items.emplace_back(item);
            }
            if (action) action(*item, i);
        }
        if (action && isFirstItemProcessedLast) action(*first, 0);
        const std::size_t keep = static_cast<std::size_t>(std::max(total, 0));
        for (std::size_t i = keep; i < _items.size(); ++i)
            if (T* item = _items[i].Get()) Platform::Object::Destroy(&item->GetGameObject());
        if (_items.size() > keep) _items.resize(keep);
    }

    T& operator[](std::size_t index) const { return *_items[index].Get(); }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Platform::ObjectRef<T>> _items;
};

}  // namespace Wendax::UI
