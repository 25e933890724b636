#pragma once
// The named content lists the three content libraries are made of, and how their documents store
// shared entries: an entry is held by shared pointer, so one listed in a category and in a pack is
// one object; a pack's list names a category entry by its guid text, or holds an entry of its own.
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "assets/BundleID.h"
#include "economy/LibraryObject.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"

namespace Platform {

/// A record held by shared pointer: written as the record (null for none), read into a new one.
template <class V>
    requires DescribedRecord<V>
struct ValueCodec<std::shared_ptr<V>> : ReplacingMerge<std::shared_ptr<V>> {
    static void Write(const std::shared_ptr<V>& value, ValueWriter& writer) {
        if (value) ValueCodec<V>::Write(*value, writer);
        else writer.Null();
    }
    static void Read(ValueReader& reader, std::shared_ptr<V>& value, ReadContext& ctx) {
        if (reader.Kind() == ValueKind::Null) {
            reader.ReadNull();
            value.reset();
            return;
        }
        auto read = std::make_shared<V>();
        ValueCodec<V>::Read(reader, *read, ctx);
        value = std::move(read);
    }
};

}  // namespace Platform

namespace Game {

/// Ordinal equality ignoring ASCII case.
bool EqualsIgnoreCase(const std::string& a, const std::string& b);

/// A catalogue sub-tab: the tag its objects carry and its display name.
struct LibrarySubcategory {
    std::string _subcategoryTag;
    std::string _subcategoryName;
    const std::string& SubcategoryTag() const { return _subcategoryTag; }
    const std::string& SubcategoryName() const { return _subcategoryName; }
    static void Describe(Platform::Members<LibrarySubcategory>& m) {
        m.Field("_subcategoryTag", &LibrarySubcategory::_subcategoryTag).Field("_subcategoryName", &LibrarySubcategory::_subcategoryName);
    }
};

/// One entry of a pack as stored: a guid text naming an entry of the library's categories, or an
/// entry of the pack's own.
template <class T>
struct PackEntry {
    std::string reference;
    std::shared_ptr<T> own;
};

/// T: a library object. The random draws share one scratch list, so they must not run
/// re-entrantly on one category. Main thread.
template <class T>
class LibraryCategory {
public:
    using Ptr = std::shared_ptr<T>;
    using List = std::vector<Ptr>;

    LibraryCategory() = default;
    explicit LibraryCategory(std::string name) : _name(std::move(name)) {}
    virtual ~LibraryCategory() = default;
    LibraryCategory(const LibraryCategory&) = default;
    LibraryCategory& operator=(const LibraryCategory&) = default;
    LibraryCategory(LibraryCategory&&) noexcept = default;
    LibraryCategory& operator=(LibraryCategory&&) noexcept = default;

    const std::string& CategoryName() const { return _name; }
    /// The live list, in authored order.
    List& Objects() { return _objects; }
    const List& Objects() const { return _objects; }
    std::vector<LibrarySubcategory>& Subcategories() { return _subcategories; }
    const std::vector<LibrarySubcategory>& Subcategories() const { return _subcategories; }

    bool IsCategoryName(const std::string& name) const { return EqualsIgnoreCase(name, _name); }

    /// Uniform, downloaded or not. InvalidOperationException for an empty category.
    T* GetRandomObject() const {
        if (_objects.empty()) throw Platform::InvalidOperationException("The category '" + _name + "' has no objects.");
        return _objects[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_objects.size())))].get();
    }
    /// Uniform among the objects on the device; null when none is.
    T* GetRandomDownloadedObject() {
        return RandomWhere([](const T& object) { return object.IsDownloaded(); });
    }
    /// Uniform among the objects of that bundle, downloaded or not; null when none.
    T* GetRandomObjectFromBundle(Game::BundleID bundleID) {
        return RandomWhere([bundleID](const T& object) { return object.BundleID() == bundleID; });
    }
    T* GetFirstDownloadedObject() const {
        for (const auto& object : _objects)
            if (object->IsDownloaded()) return object.get();
        return nullptr;
    }
    T* GetObjectByGuid(const std::string& guid) const {
        for (const auto& object : _objects)
            if (object->GuidString() == guid) return object.get();
        return nullptr;
    }
    /// The `index`-th (from 0) object carrying the tag.
    T* GetObjectWithTag(const std::string& tag, std::size_t index) const {
        for (const auto& object : _objects)
            if (object->HasTag(tag) && index-- == 0) return object.get();
        return nullptr;
    }
    List GetObjectsWithTag(const std::string& tag) const {
        List tagged;
        for (const auto& object : _objects)
            if (object->HasTag(tag)) tagged.push_back(object);
        return tagged;
    }
    /// The objects carrying every tag; every object for no tags.
    List GetObjectsWithTags(const std::vector<std::string>& tags) const {
        List tagged;
        for (const auto& object : _objects)
            if (std::all_of(tags.begin(), tags.end(), [&](const std::string& tag) { return object->HasTag(tag); }))
                tagged.push_back(object);
        return tagged;
    }
    T* GetRandomObjectWithTags(const std::vector<std::string>& tags) const {
        auto tagged = GetObjectsWithTags(tags);
        if (tagged.empty()) return nullptr;
        return tagged[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(tagged.size())))].get();
    }
    /// Dormant.
    T* GetNextUnprocessedObject(const std::unordered_set<std::string>& except) const {
        for (const auto& object : _objects)
            if (!except.contains(object->GuidString())) return object.get();
        return nullptr;
    }

    void AddObject(Ptr object) { _objects.push_back(std::move(object)); }
    void RemoveObject(const T* object) {
        auto found = std::find_if(_objects.begin(), _objects.end(), [object](const Ptr& held) { return held.get() == object; });
        if (found != _objects.end()) _objects.erase(found);
    }
    virtual void ClearCategory() { _objects.clear(); }

    template <class C>
    static void DescribeCategory(Platform::Members<C>& m) {
        m.Field("_name", &LibraryCategory::_name).Field("_objects", &LibraryCategory::_objects).Field("_subcategories", &LibraryCategory::_subcategories);
    }

protected:
    std::string _name;
    List _objects;
    std::vector<LibrarySubcategory> _subcategories;

private:
    template <class F>
    T* RandomWhere(F&& keep) {
        _tmpList.clear();
        for (const auto& object : _objects)
            if (keep(*object)) _tmpList.push_back(object.get());
        if (_tmpList.empty()) return nullptr;
        auto* picked = _tmpList[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_tmpList.size())))];
        _tmpList.clear();
        return picked;
    }

    std::vector<T*> _tmpList;
};

/// A plain named list of library objects (the recycle library's categories).
class PlainLibraryCategory : public LibraryCategory<LibraryObject> {
public:
    using LibraryCategory::LibraryCategory;
    static void Describe(Platform::Members<PlainLibraryCategory>& m) { DescribeCategory(m); }
};

/// Reads a pack's entries; resolves references against `find` (the first category entry of a
/// guid), logging and dropping one that names nothing.
template <class T, class Find>
std::vector<std::shared_ptr<T>> LinkPackEntries(const std::vector<PackEntry<T>>& entries, Find&& find, const std::string& where) {
    std::vector<std::shared_ptr<T>> linked;
    linked.reserve(entries.size());
    for (const auto& entry : entries) {
        if (entry.own) {
            linked.push_back(entry.own);
        } else if (auto found = find(entry.reference)) {
            linked.push_back(std::move(found));
        } else {
            Platform::Console::LogError(where + ": the entry '" + entry.reference + "' is in no category; it is left out.");
        }
    }
    return linked;
}

}  // namespace Game

namespace Platform {

template <class T>
struct ValueCodec<Game::PackEntry<T>> : ReplacingMerge<Game::PackEntry<T>> {
    static void Write(const Game::PackEntry<T>& entry, ValueWriter& writer) {
        if (entry.own) ValueCodec<T>::Write(*entry.own, writer);
        else writer.String(entry.reference);
    }
    static void Read(ValueReader& reader, Game::PackEntry<T>& entry, ReadContext& ctx) {
        entry = {};
        if (reader.Kind() == ValueKind::String) {
            entry.reference = std::string(reader.ReadString());
        } else if (reader.Kind() == ValueKind::Null) {
            ctx.Expected("a guid text or an object", ValueKind::Null);
        } else {
            ValueCodec<std::shared_ptr<T>>::Read(reader, entry.own, ctx);
        }
    }
};

}  // namespace Platform
