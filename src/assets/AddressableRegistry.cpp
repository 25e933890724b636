/*
 * Answers which asset keys stand for a group or a label, from tables read out of one resource. A
 * group lookup finds the named entry, lets GroupData add keys to a working set according to its
 * packing mode, and wraps that set as the result. Adding through one helper keeps first-seen order
 * and drops repeats, also across several groups and labels. GroupData's AddAsset methods build the
 * same tables and need PackingMode to be set beforehand.
 */
#include "assets/AddressableRegistry.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "platform/storage/Resources.h"

namespace Wendax::Assets {
namespace {

void Add(KeySet& set, const std::string& key) {
    // The linear search keeps insertion order, which First relies on. Its cost is quadratic: 100
    // different keys take 0 + 1 + ... + 99 = 4950 comparisons.
    if (std::find(set.begin(), set.end(), key) == set.end()) set.push_back(key);
}

void AddAll(KeySet& set, const KeySet& keys) {
    for (const auto& key : keys) Add(set, key);
}

/// The first key of a set, as a sequence's first element is taken.
const std::string& First(const KeySet* set) {
    if (!set) throw Platform::ArgumentNullException("source");
    if (set->empty()) throw Platform::InvalidOperationException("Sequence contains no elements");
    return set->front();
}

[[noreturn]] void UnknownMode(GroupPackingMode mode) {
    // Used for a value outside the enumerators; the message is its number, so mode 7 gives "7".
    throw Platform::NotImplementedException(std::to_string(static_cast<std::int32_t>(mode)));
}

}  // namespace

void GroupData::Describe(Platform::Members<GroupData>& m) {
    m.Field("Mode", &GroupData::PackingMode);
    // The test is on presence, not size: an empty set is still written, which keeps it distinct
    // from an absent one.
    m.Field("Keys", &GroupData::_keys).WriteIf([](const GroupData& g) { return g._keys.has_value(); });
    m.Field("Labels", &GroupData::_labels).WriteIf([](const GroupData& g) { return g._labels.has_value(); });
}

bool GroupData::HasAssetKeys() const { return (_keys && !_keys->empty()) || (_labels && _labels->size() > 0); }

void GroupData::GetAssetKeys(KeySet& result) const {
    // With keys [a, b] and labels x: [c, d] and y: [a, e], DividedByAsset gives a, b, c, d, e.
    // DividedByLabel gives a, c, because y's first key is already there. Whole gives a.
    switch (PackingMode) {
        case GroupPackingMode::DividedByAsset:
            if (_keys) AddAll(result, *_keys);
            if (_labels)
                for (const auto& [label, keys] : *_labels) AddAll(result, keys);
            return;
        case GroupPackingMode::DividedByLabel:
            if (_keys) Add(result, First(&*_keys));
            if (_labels)
                for (const auto& [label, keys] : *_labels) Add(result, First(&keys));
            return;
        case GroupPackingMode::Whole:
            // Labels are looked at only when the unlabelled set is absent; a set that is present
            // but empty throws in First and does not fall through to them.
            if (_keys)
                Add(result, First(&*_keys));
            else if (_labels && _labels->size() > 0)
                Add(result, First(&_labels->begin()->second));
            return;
    }
    UnknownMode(PackingMode);
}

void GroupData::GetAssetKeys(KeySet& result, const std::string& label) const {
    // Null means that the label or the unlabelled set does not exist. The divided modes then add
    // nothing, while Whole falls back to the unlabelled keys: with keys [a] and label x: [c],
    // asking for x gives c and asking for an unknown label gives a.
    const KeySet* source = nullptr;
    if (label.empty()) {
        source = _keys ? &*_keys : nullptr;
    } else if (_labels) {
        auto found = _labels->find(label);
        if (found != _labels->end()) source = &found->second;
    }
    switch (PackingMode) {
        case GroupPackingMode::DividedByAsset:
            if (source) AddAll(result, *source);
            return;
        case GroupPackingMode::DividedByLabel:
            if (source) Add(result, First(source));
            return;
        case GroupPackingMode::Whole:
            // One bundle: any label is answered with the group's one key.
            Add(result, First(source ? source : _keys ? &*_keys : nullptr));
            return;
    }
    UnknownMode(PackingMode);
}

void GroupData::AddAsset(const std::string& key, const std::string& label) {
    if (label.empty()) {
        if (!_keys) _keys.emplace();
        Add(*_keys, key);
        return;
    }
    // The mode decides at insertion, so changing PackingMode later does not bring back skipped
    // keys: adding a and then b under x leaves [a] here, but [a, b] when divided by asset.
    switch (PackingMode) {
        case GroupPackingMode::Whole:
        case GroupPackingMode::DividedByLabel:
            // The label keeps its first key: that one stands for the label's bundle.
            if (ContainsLabel(label)) return;
            break;
        case GroupPackingMode::DividedByAsset:
            break;
        default:
            UnknownMode(PackingMode);
    }
    AddLabel(label, key);
}

void GroupData::AddAsset(const std::string& key, const std::vector<std::string>* labels) {
    if (!labels || labels->empty()) {
        AddAsset(key);
        return;
    }
    for (const auto& label : *labels) AddAsset(key, label);
}

bool GroupData::ContainsLabel(const std::string& label) const { return _labels && _labels->contains(label); }

void GroupData::AddLabel(const std::string& label, const std::string& key) {
    if (!_labels) _labels.emplace();
    auto found = _labels->find(label);
    if (found == _labels->end()) found = _labels->insert_or_assign(label, KeySet{}).first;
    Add(found->second, key);
}

void LabelData::Describe(Platform::Members<LabelData>& m) {
    m.Field("Keys", &LabelData::_keys).WriteIf([](const LabelData& l) { return l._keys.has_value(); });
}

void LabelData::AddAsset(const std::string& key) {
    if (!_keys) _keys.emplace();
    Add(*_keys, key);
}

const KeySet& LabelData::Keys() const {
    if (!_keys) throw Platform::ArgumentNullException("source");
    return *_keys;
}

void AddressableRegistry::Describe(Platform::Members<AddressableRegistry>& m) {
    m.Field("Groups", &AddressableRegistry::groups).WriteIf([](const AddressableRegistry& r) { return r.groups.has_value(); });
    m.Field("Labels", &AddressableRegistry::labels).WriteIf([](const AddressableRegistry& r) { return r.labels.has_value(); });
}

std::optional<AddressableRegistry> AddressableRegistry::LoadFromResources() {
    auto text = Platform::Resources::LoadText("_AddressableRegistry");
    if (!text) return std::nullopt;
    auto registry = Platform::RecordSerializer::FromJson<AddressableRegistry>(*text);
    // Text that yields no registry becomes an empty one, so nullopt is left to mean that the
    // resource is missing.
    return registry ? std::move(registry) : AddressableRegistry();
}

const GroupData* AddressableRegistry::FindGroup(const std::string& name) const {
    if (!HasGroups()) return nullptr;
    auto found = groups->find(name);
    return found == groups->end() ? nullptr : &found->second;
}

KeyCollection AddressableRegistry::GetGroupAssetKeys(const std::string& group) const {
    const auto* data = FindGroup(group);
    if (!data) return _empty;
    KeySet result;
    data->GetAssetKeys(result);
    return MakeKeys(std::move(result));
}

KeyCollection AddressableRegistry::GetGroupAssetKeys(const std::string& group, const std::string& label) const {
    const auto* data = FindGroup(group);
    if (!data) return _empty;
    KeySet result;
    data->GetAssetKeys(result, label);
    return MakeKeys(std::move(result));
}

KeyCollection AddressableRegistry::GetGroupAssetKeys(const std::string& group,
                                                     const std::vector<std::string>& labelNames) const {
    const auto* data = FindGroup(group);
    if (!data) return _empty;
    KeySet result;
    // In a Whole group with unlabelled keys, even a label the group lacks adds the first of those
    // keys.
    for (const auto& label : labelNames) data->GetAssetKeys(result, label);
    return MakeKeys(std::move(result));
}

KeyCollection AddressableRegistry::GetGroupAssetKeys(const std::vector<std::string>& groupNames) const {
    // Unknown names are skipped below. If none matches, the result is a new empty collection;
    // _empty itself is returned here only when the registry has no groups.
    if (!HasGroups()) return _empty;
    KeySet result;
    for (const auto& group : groupNames)
        if (const auto* data = FindGroup(group)) data->GetAssetKeys(result);
    return MakeKeys(std::move(result));
}

KeyCollection AddressableRegistry::GetGroupAssetKeys(const std::vector<std::string>& groupNames,
                                                     const std::string& label) const {
    if (!HasGroups()) return _empty;
    KeySet result;
    for (const auto& group : groupNames)
        if (const auto* data = FindGroup(group)) data->GetAssetKeys(result, label);
    return MakeKeys(std::move(result));
}

KeyCollection AddressableRegistry::GetGroupAssetKeys(const std::vector<std::string>& groupNames,
                                                     const std::vector<std::string>& labelNames) const {
    if (!HasGroups()) return _empty;
    KeySet result;
    // Group order comes before label order: groups G, H with labels x, y are visited as G/x, G/y,
    // H/x, H/y.
    for (const auto& group : groupNames)
        if (const auto* data = FindGroup(group))
            for (const auto& label : labelNames) data->GetAssetKeys(result, label);
    return MakeKeys(std::move(result));
}

KeyCollection AddressableRegistry::GetLabelAssetKeys(const std::string& label) const {
    if (!HasLabels()) return _empty;
    auto found = labels->find(label);
    if (found == labels->end()) return _empty;
    return MakeKeys(found->second.Keys());
}

KeyCollection AddressableRegistry::GetLabelAssetKeys(const std::vector<std::string>& labelNames) const {
    if (!HasLabels()) return _empty;
    KeySet result;
    // Names that are not in the map are skipped, but an entry that exists without keys throws from
    // Keys() and ends the whole lookup.
    for (const auto& label : labelNames)
        if (auto found = labels->find(label); found != labels->end()) AddAll(result, found->second.Keys());
    return MakeKeys(std::move(result));
}

}  // namespace Wendax::Assets
