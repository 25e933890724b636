/*
 * Reads the content catalogue from JSON, checks it, and answers lookups by key, guid, label and
 * bundle name. Parse fills the lists of bundles and assets, and Index then checks them and builds
 * maps from names to positions in those lists. The lookups and BundlesOf rely on these maps, so
 * Validate must follow a change made to the lists by hand. The helpers raise a Problem holding
 * just the reason, which Parse or Validate turns into an AssetFormatException naming the document.
 */
#include "platform/assets/AssetCatalog.h"

#include <algorithm>
#include <set>

#include "platform/assets/AssetErrors.h"
#include "platform/assets/Sha256.h"
#include "platform/core/AsciiText.h"
#include "platform/data/JsonValue.h"

namespace Platform::Assets {
namespace {

/// What is wrong with a document; Parse and Validate add which document it is.
struct Problem {
    // Reads as the end of a sentence: Report puts the source before it and a full stop after it.
    std::string reason;
};

// Marked noreturn, so callers may use an iterator or value after their check without an else
// branch.
[[noreturn]] void Invalid(const std::string& reason) { throw Problem{reason}; }

[[noreturn]] void Report(const Problem& problem, const std::string& source) {
    throw AssetFormatException("The content catalogue '" + source + "' is not valid: " + problem.reason + ".");
}

// The reference points into the object passed in, so that document must outlive its use.
const JsonValue& Member(const JsonValue& object, const char* name, const std::string& where) {
    auto found = object.find(name);
    if (found == object.end()) Invalid(where + " has no \"" + name + "\"");
    return *found;
}

// Optional means the member may be absent, which gives an empty text; one that is present must
// still be a string, so null is refused either way.
std::string Text(const JsonValue& object, const char* name, const std::string& where, bool required = true) {
    auto found = object.find(name);
    if (found == object.end()) {
        if (required) Invalid(where + " has no \"" + name + "\"");
        return {};
    }
    if (!found->is_string()) Invalid(where + ": \"" + name + "\" is not a text");
    return found->get<std::string>();
}

// An absent list counts as an empty one, but a single item that is not a string refuses the whole
// document.
std::vector<std::string> Names(const JsonValue& object, const char* name, const std::string& where) {
    std::vector<std::string> names;
    auto found = object.find(name);
    if (found == object.end()) return names;
    if (!found->is_array()) Invalid(where + ": \"" + name + "\" is not a list");
    for (const auto& item : *found) {
        if (!item.is_string()) Invalid(where + ": \"" + name + "\" holds something else than names");
        names.push_back(item.get<std::string>());
    }
    return names;
}

void RequirePlain(const std::string& name, const std::string& what) {
    if (!AsciiText::IsPlainName(name)) Invalid(what + " '" + name + "' is not a plain name");
}

const JsonValue& List(const JsonValue& document, const char* name) {
    const auto& list = Member(document, name, "the document");
    if (!list.is_array()) Invalid(std::string("\"") + name + "\" is not a list");
    return list;
}

}  // namespace

AssetCatalog AssetCatalog::Parse(std::string_view text, const std::string& source) {
    try {
        return ParseDocument(text);
    } catch (const Problem& problem) {
        Report(problem, source);
    }
}

AssetCatalog AssetCatalog::ParseDocument(std::string_view text) {
    // With exceptions switched off, the parser returns a discarded value for bad text, which the
    // next line turns into a Problem like the other errors.
    JsonValue document = JsonValue::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) Invalid("it is not JSON");
    if (!document.is_object()) Invalid("it is not an object");
    AssetCatalog catalog;
    const auto& version = Member(document, "Version", "the document");
    // The type is tested first because the number is only read as an integer once it is known to
    // be one. It is read as 64 bits, so 2147483648 is seen as too large here instead of being cut
    // down to fit the int below.
    if (!version.is_number_integer() || version.get<std::int64_t>() < 0 || version.get<std::int64_t>() > INT32_MAX)
        Invalid("\"Version\" is not a whole number of 0 or more");
    catalog.Version = version.get<int>();
    for (const auto& item : List(document, "Bundles")) {
        if (!item.is_object()) Invalid("a bundle is not an object");
        CatalogBundle bundle;
        bundle.Name = Text(item, "Name", "a bundle");
        // Made once the name is known, so that later messages about this item can name it.
        const std::string where = "the bundle '" + bundle.Name + "'";
        const auto& remote = Member(item, "Remote", where);
        const auto& size = Member(item, "Size", where);
        if (!remote.is_boolean()) Invalid(where + ": \"Remote\" is not true or false");
        if (!size.is_number_integer() || size.get<std::int64_t>() < 0) Invalid(where + ": \"Size\" is not a size");
        bundle.Remote = remote.get<bool>();
        bundle.Size = size.get<std::int64_t>();
        bundle.Sha256 = Text(item, "Sha256", where);
        catalog.Bundles.push_back(std::move(bundle));
    }
    for (const auto& item : List(document, "Assets")) {
        if (!item.is_object()) Invalid("an asset is not an object");
        CatalogAsset asset;
        asset.Key = Text(item, "Key", "an asset");
        const std::string where = "the asset '" + asset.Key + "'";
        asset.Guid = Text(item, "Guid", where, false);
        asset.Type = Text(item, "Type", where);
        asset.Bundle = Text(item, "Bundle", where);
        asset.Labels = Names(item, "Labels", where);
        asset.Dependencies = Names(item, "Dependencies", where);
        catalog.Assets.push_back(std::move(asset));
    }
    // The maps hold positions, not pointers, so they stay right when the catalogue is copied or
    // moved to the caller.
    catalog.Index();
    return catalog;
}

void AssetCatalog::Validate(const std::string& source) {
    try {
        Index();
    } catch (const Problem& problem) {
        Report(problem, source);
    }
}

// Rebuilds the maps from nothing, so it may run again after changes. Bundles go first because each
// asset is checked against their names. When a check fails it leaves the maps partly filled, and
// the catalogue must not be used for lookups until a later run succeeds.
void AssetCatalog::Index() {
    _byKey.clear();
    _byLabel.clear();
    _bundleByName.clear();
    for (std::size_t i = 0; i < Bundles.size(); ++i) {
        const auto& bundle = Bundles[i];
        RequirePlain(bundle.Name, "the bundle name");
        if (!Sha256::IsDigest(bundle.Sha256)) Invalid("the bundle '" + bundle.Name + "' has no SHA-256");
        if (bundle.Size < 0) Invalid("the bundle '" + bundle.Name + "' has a negative size");
        if (!_bundleByName.emplace(bundle.Name, i).second) Invalid("the bundle '" + bundle.Name + "' is listed twice");
    }
    for (std::size_t i = 0; i < Assets.size(); ++i) {
        const auto& asset = Assets[i];
        RequirePlain(asset.Key, "the key");
        RequirePlain(asset.Type, "the type of '" + asset.Key + "'");
        // Keys and guids share one map, so a guid may not equal any asset's key, not even its own.
        if (!_byKey.emplace(asset.Key, i).second) Invalid("the key '" + asset.Key + "' is used twice");
        if (!asset.Guid.empty()) {
            RequirePlain(asset.Guid, "the guid of '" + asset.Key + "'");
            if (!_byKey.emplace(asset.Guid, i).second) Invalid("the guid '" + asset.Guid + "' is used twice");
        }
        if (!_bundleByName.contains(asset.Bundle))
            Invalid("the asset '" + asset.Key + "' is in the unknown bundle '" + asset.Bundle + "'");
        for (const auto& label : asset.Labels) {
            RequirePlain(label, "the label of '" + asset.Key + "'");
            auto& members = _byLabel[label];
            // Positions only rise, so looking at the last one is enough to keep an asset from
            // entering twice: asset 4 with the labels "Music", "Music" adds 4 once.
            if (members.empty() || members.back() != i) members.push_back(i);
        }
    }
    // A second pass, because an asset may depend on one that stands later in the list.
    for (const auto& asset : Assets)
        for (const auto& dependency : asset.Dependencies) {
            auto found = _byKey.find(dependency);
            // The map also finds guids, so the key is compared as well: a dependency given by guid
            // is refused.
            if (found == _byKey.end() || Assets[found->second].Key != dependency)
                Invalid("the asset '" + asset.Key + "' depends on the unknown key '" + dependency + "'");
        }
}

std::string AssetCatalog::ToJson() const {
    JsonValue bundles = JsonValue::array();
    for (const auto& bundle : Bundles)
        bundles.push_back({{"Name", bundle.Name}, {"Remote", bundle.Remote}, {"Size", bundle.Size}, {"Sha256", bundle.Sha256}});
    JsonValue assets = JsonValue::array();
    for (const auto& asset : Assets) {
        // The inner braces make a name and value pair, so this starts an object with one member,
        // to which the rest are added.
        JsonValue entry = {{"Key", asset.Key}};
        if (!asset.Guid.empty()) entry["Guid"] = asset.Guid;
        entry["Type"] = asset.Type;
        entry["Bundle"] = asset.Bundle;
        entry["Labels"] = asset.Labels;
        entry["Dependencies"] = asset.Dependencies;
        assets.push_back(std::move(entry));
    }
    JsonValue document = {{"Version", Version}, {"Bundles", std::move(bundles)}, {"Assets", std::move(assets)}};
    return document.dump(2) + "\n";
}

const CatalogBundle* AssetCatalog::FindBundle(std::string_view name) const {
    // The map looks up by std::string, so the view is copied. The pointer returned holds only
    // until Bundles is changed.
    auto found = _bundleByName.find(std::string(name));
    return found == _bundleByName.end() ? nullptr : &Bundles[found->second];
}

std::vector<const CatalogAsset*> AssetCatalog::Resolve(const std::string& key) const {
    std::vector<const CatalogAsset*> assets;
    // A key or guid hides a label of the same name: the label's assets are then not returned.
    if (auto found = _byKey.find(key); found != _byKey.end()) {
        assets.push_back(&Assets[found->second]);
    } else if (auto labelled = _byLabel.find(key); labelled != _byLabel.end()) {
        for (auto index : labelled->second) assets.push_back(&Assets[index]);
    }
    return assets;
}

std::vector<std::string> AssetCatalog::Keys() const {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    // An asset without a guid passes an empty text here, which is left out. The set only detects
    // repeats; the vector keeps the order.
    auto add = [&](const std::string& key) {
        if (!key.empty() && seen.insert(key).second) keys.push_back(key);
    };
    for (const auto& asset : Assets) {
        add(asset.Key);
        add(asset.Guid);
        for (const auto& label : asset.Labels) add(label);
    }
    return keys;
}

// Walks the dependencies with its own stack, so a long chain does not deepen the call stack. The
// pointers must come from this catalogue's Assets, since each position is found by subtracting the
// start of that list.
std::vector<const CatalogBundle*> AssetCatalog::BundlesOf(const std::vector<const CatalogAsset*>& assets) const {
    std::vector<bool> needed(Bundles.size());
    std::vector<bool> visited(Assets.size());
    std::vector<const CatalogAsset*> pending(assets.rbegin(), assets.rend());
    while (!pending.empty()) {
        const auto* asset = pending.back();
        pending.pop_back();
        auto index = static_cast<std::size_t>(asset - Assets.data());
        // Ends cycles: when A needs B and B needs A, the second visit to A stops here.
        if (visited[index]) continue;
        visited[index] = true;
        // Index has proved that each bundle and dependency name exists, so these lookups find
        // their entry as long as the lists have not changed since.
        needed[_bundleByName.at(asset->Bundle)] = true;
        for (const auto& dependency : asset->Dependencies) pending.push_back(&Assets[_byKey.at(dependency)]);
    }
    std::vector<const CatalogBundle*> bundles;
    // Going through the flags gives catalogue order whatever the walk's order: bundles reached as
    // 2, 0, 2 come out as 0, 2.
    for (std::size_t i = 0; i < Bundles.size(); ++i)
        if (needed[i]) bundles.push_back(&Bundles[i]);
    return bundles;
}

}  // namespace Platform::Assets
