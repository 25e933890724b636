#pragma once
// Which asset keys make up a named group of content and which carry a named label, so whole
// groups and labels can be queried, measured and downloaded. A lookup answers with one key per
// bundle the group or label is packed into.
//
// Document ("_AddressableRegistry"): {"Groups": {"<group>": {"Mode": 1, "Keys": [...],
// "Labels": {"<label>": [...]}}}, "Labels": {"<label>": {"Keys": [...]}}}; members are written
// only when they have a value and read back absent when absent; sets keep the order written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetKey.h"
#include "platform/data/Members.h"
#include "platform/data/OrderedMap.h"

namespace Wendax::Assets {

/// How a group's assets are packed into bundles.
enum class GroupPackingMode : std::int32_t { Whole = 0, DividedByLabel = 1, DividedByAsset = 2 };

/// Keys without repeats, in the order added.
using KeySet = std::vector<std::string>;

class GroupData {
public:
    static void Describe(Platform::Members<GroupData>& m);

    GroupPackingMode PackingMode = GroupPackingMode::Whole;
    /// Keys or labels are there.
    bool HasAssetKeys() const;

    /// The whole-group rule: DividedByAsset every key of keys and labels; DividedByLabel the
    /// first of keys and of each label; Whole one key (the first of keys, else of the first
    /// label). InvalidOperationException for the first of an empty set, NotImplementedException
    /// (the mode's name) for another mode.
    void GetAssetKeys(KeySet& result) const;
    /// The per-label rule on the label's set (the unlabelled keys for an empty label); a Whole
    /// group answers its one key. ArgumentNullException "source" when a Whole group lacks both.
    void GetAssetKeys(KeySet& result, const std::string& label) const;

    // Building (the tool that writes the registry; the game never calls them).
    void AddAsset(const std::string& key, const std::string& label);
    void AddAsset(const std::string& key, const std::vector<std::string>* labels);
    void AddAsset(const std::string& key) { AddAsset(key, std::string()); }
    bool ContainsLabel(const std::string& label) const;
    void AddLabel(const std::string& label, const std::string& key);

private:
    std::optional<KeySet> _keys;
    std::optional<Platform::OrderedMap<std::string, KeySet>> _labels;
};

class LabelData {
public:
    static void Describe(Platform::Members<LabelData>& m);
    void AddAsset(const std::string& key);
    /// ArgumentNullException "source" for an entry without keys.
    const KeySet& Keys() const;

private:
    std::optional<KeySet> _keys;
};

/// Read once by the asset service's configure step; lookups never change it. Main thread.
class AddressableRegistry {
public:
    static constexpr const char* RegistryFilename = "_AddressableRegistry.json";
    static void Describe(Platform::Members<AddressableRegistry>& m);

    /// The resource "_AddressableRegistry"; none when there is no such resource. A document that
    /// cannot be read propagates its SerializationException.
    static std::optional<AddressableRegistry> LoadFromResources();
    static std::optional<AddressableRegistry> Create() { return LoadFromResources(); }

    /// Lookups: the shared empty set when nothing is found (and for a document without groups or
    /// labels), else a new set for each call.
    KeyCollection GetGroupAssetKeys(const std::string& group) const;
    KeyCollection GetGroupAssetKeys(const std::string& group, const std::string& label) const;
    KeyCollection GetGroupAssetKeys(const std::string& group, const std::vector<std::string>& labels) const;
    KeyCollection GetGroupAssetKeys(const std::vector<std::string>& groups) const;
    KeyCollection GetGroupAssetKeys(const std::vector<std::string>& groups, const std::string& label) const;
    KeyCollection GetGroupAssetKeys(const std::vector<std::string>& groups, const std::vector<std::string>& labels) const;
    KeyCollection GetLabelAssetKeys(const std::string& label) const;
    KeyCollection GetLabelAssetKeys(const std::vector<std::string>& labels) const;

    /// The one empty set failed lookups return.
    const KeyCollection& EmptyHashSet() const { return _empty; }

    std::optional<Platform::OrderedMap<std::string, GroupData>> groups;
    std::optional<Platform::OrderedMap<std::string, LabelData>> labels;

private:
    bool HasGroups() const { return groups && groups->size() > 0; }
    bool HasLabels() const { return labels && labels->size() > 0; }
    const GroupData* FindGroup(const std::string& name) const;

    KeyCollection _empty = MakeKeys({});
};

}  // namespace Wendax::Assets
