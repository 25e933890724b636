#pragma once
// A list of instances of one template under a component, created on demand and either destroyed
// or pooled when no longer needed.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Tovik {

/// Elements are components T on children of this component's game object, made by the source.
/// With DestroyElements (the default) removed elements are destroyed; otherwise (pooled mode)
/// they are deactivated and reused, active ones first. Elements must be removed through the list.
/// Main thread only.
template <class T>
class PrefabList : public Platform::Component {
    static_assert(std::derived_from<T, Platform::Component>, "elements are components");

public:
    /// Makes one element as a child of `parent` (this stands in for instantiating a template).
    using Source = std::function<T&(Platform::GameObject& parent)>;

    Platform::Event<T&> ElementAdded;
    Platform::Event<T&> ElementWillBeRemoved;
    Platform::Event<int> CountChanged;

    void SetSource(Source source) { _source = std::move(source); }
    bool DestroyElements() const { return _destroyElements; }
    void SetDestroyElements(bool destroyElements) { _destroyElements = destroyElements; }

    /// Destroy mode: the number of elements. Pooled: the index of the first inactive element.
    int Count() const {
        if (_destroyElements) return Capacity();
        for (std::size_t i = 0; i < _elements.size(); ++i)
            if (!IsActive(i)) return static_cast<int>(i);
        return Capacity();
    }
    /// Every element, active or not.
    int Capacity() const { return static_cast<int>(_elements.size()); }
    /// ArgumentOutOfRangeException "index" outside [0, Capacity).
    T& operator[](int index) const { return *_elements.at(Checked(index)); }
    std::vector<T*> Elements() const {
        std::vector<T*> elements;
        for (const auto& element : _elements) elements.push_back(element.Get());
        return elements;
    }

    /// Element i, activated (isNew false); past the end a new one appended (isNew true).
    /// InvalidOperationException when a new one is needed and there is no source.
    std::pair<T*, bool> GetElement(int index) {
        if (index >= 0 && index < Capacity()) {
            T& existing = *_elements[static_cast<std::size_t>(index)];
            existing.GetGameObject().SetActive(true);
            return {&existing, false};
        }
        if (!_source) throw Platform::InvalidOperationException("The list has no source to create elements from.");
        T& created = _source(GetGameObject());
        _elements.emplace_back(created);
        return {&created, true};
    }

    /// For i in [0, count): GetElement(i) and init(element, i, isNew); then the elements from count
    /// on are removed and CountChanged reports the count.
    void Init(int count, const std::function<void(T&, int, bool)>& init = {}) {
        InitEach(count, [&](T& element, int i, bool isNew) {
            if (init) init(element, i, isNew);
        });
    }
    /// The same with one element per data item, passed to init.
    template <class Item>
    void Init(const std::vector<Item>& data, const std::function<void(T&, const Item&, int, bool)>& init = {}) {
        InitEach(static_cast<int>(data.size()), [&](T& element, int i, bool isNew) {
            if (init) init(element, data[static_cast<std::size_t>(i)], i, isNew);
        });
    }
    T& AddElement(const std::function<void(T&, bool)>& init = {}) {
        auto [element, isNew] = GetElement(Count());
        if (init) init(*element, isNew);
        ElementAdded.Raise(*element);
        CountChanged.Raise(Count());
        return *element;
    }
    /// Fills from index Count on; ElementAdded is not raised.
    template <class Item>
    void AddElementsRange(const std::vector<Item>& data,
                          const std::function<void(T&, const Item&, int, bool)>& init = {}) {
        int index = Count();
        for (const Item& item : data) {
            auto [element, isNew] = GetElement(index);
            if (init) init(*element, item, index, isNew);
            ++index;
        }
        CountChanged.Raise(index);
    }

    /// Pooled: deactivates it and moves it last (in the list and among its siblings). Elements
    /// of other lists are ignored.
    void RemoveElement(T& element) {
        const auto found = std::find(_elements.begin(), _elements.end(), Platform::ObjectRef<T>(element));
        if (found == _elements.end()) return;
        ElementWillBeRemoved.Raise(element);
        _elements.erase(found);
        if (_destroyElements) {
            Platform::Object::Destroy(&element.GetGameObject());
        } else {
            element.GetGameObject().SetActive(false);
            element.GetGameObject().SetSiblingIndex(std::numeric_limits<std::size_t>::max());  // clamped: last
            _elements.emplace_back(element);
        }
        CountChanged.Raise(Count());
    }
    /// Pooled: only deactivates it. ArgumentOutOfRangeException "index" outside [0, Capacity).
    void RemoveElementAt(int index) {
        T& element = (*this)[index];
        ElementWillBeRemoved.Raise(element);
        if (_destroyElements) {
            Platform::Object::Destroy(&element.GetGameObject());
            _elements.erase(_elements.begin() + index);
        } else {
            element.GetGameObject().SetActive(false);
        }
        CountChanged.Raise(Count());
    }
    void ClearElements(bool raiseRemoveEvents) {
        if (raiseRemoveEvents)
            for (int i = 0, count = Count(); i < count; ++i) ElementWillBeRemoved.Raise((*this)[i]);
        for (const auto& element : _elements) {
            if (_destroyElements) Platform::Object::Destroy(&element->GetGameObject());
            else element->GetGameObject().SetActive(false);
        }
        if (_destroyElements) _elements.clear();
        CountChanged.Raise(0);
    }
    /// Removes elements from the last down to index `count`.
    void RemoveExcessElements(int count) {
        for (int i = Capacity() - 1; i >= count && i >= 0; --i) RemoveElementAt(i);
    }

private:
    template <class Fill>
    void InitEach(int count, Fill&& fill) {
        for (int i = 0; i < count; ++i) {
            auto [element, isNew] = GetElement(i);
            fill(*element, i, isNew);
        }
        RemoveExcessElements(count);
        CountChanged.Raise(Count());
    }
    std::size_t Checked(int index) const {
        if (index < 0 || index >= Capacity()) throw Platform::ArgumentOutOfRangeException("index");
        return static_cast<std::size_t>(index);
    }
    bool IsActive(std::size_t index) const {
        const T* element = _elements[index].Get();
        return element && element->GetGameObject().ActiveSelf();
    }

    bool _destroyElements = true;
    Source _source;
    std::vector<Platform::ObjectRef<T>> _elements;
};

}  // namespace Tovik
