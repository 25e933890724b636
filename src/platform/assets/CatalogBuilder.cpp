/*
 * Turns a catalogue source into bundle files and the catalogue that describes them. Build parses
 * the source, clears the bundle folders, then handles one bundle at a time: it gathers the assets'
 * records and bytes, writes the archive, and takes the digest and size from the written file. The
 * catalogue is validated after the last bundle, and WriteCatalog then puts it into the output
 * folder and the remote folder. The helpers report a malformed source through Invalid, which
 * throws and so ends the build at the first fault found.
 */
#include "platform/assets/CatalogBuilder.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/assets/AssetErrors.h"
#include "platform/assets/BundleArchive.h"
#include "platform/assets/Sha256.h"
#include "platform/core/AsciiText.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/FileSystem.h"

namespace Platform::Assets {
namespace {

[[noreturn]] void Invalid(const std::string& reason) {
    throw AssetFormatException("The catalogue source is not valid: " + reason + ".");
}

std::vector<std::uint8_t> AsBytes(const std::string& text) { return {text.begin(), text.end()}; }

/// A relative path that stays below its folder.
bool StaysInside(const std::string& path) {
    // The loop runs while start <= size so that a trailing slash still yields a last, empty part:
    // "a/" gives "a" and then "", and is refused. "a//b" fails the same way, "a/../b" on its
    // second part, and "Music/map.json" passes.
    if (path.empty() || FileSystem::IsRooted(path)) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        auto part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// A missing list counts as an empty one, but a list of the wrong shape is refused, so a mistyped
// "Labels" cannot pass for no labels.
std::vector<std::string> Strings(const JsonValue& object, const char* name) {
    std::vector<std::string> values;
    if (!object.contains(name)) return values;
    if (!object[name].is_array()) Invalid(std::string("\"") + name + "\" is not a list");
    for (const auto& value : object[name]) {
        if (!value.is_string()) Invalid(std::string("\"") + name + "\" holds something else than names");
        values.push_back(value.get<std::string>());
    }
    return values;
}

// An optional member that is missing gives an empty text; one that is present with another type is
// refused even when it is optional.
std::string Text(const JsonValue& object, const char* name, bool required) {
    if (!object.contains(name)) {
        if (required) Invalid(std::string("an entry has no \"") + name + "\"");
        return {};
    }
    if (!object[name].is_string()) Invalid(std::string("\"") + name + "\" is not a text");
    return object[name].get<std::string>();
}

}  // namespace

void CatalogBuilder::WriteCatalog(const AssetCatalog& catalog, const std::string& folder) {
    FileSystem::CreateFolders(folder);
    const auto text = catalog.ToJson();
    FileSystem::WriteAllBytes(FileSystem::Combine(folder, AssetCatalog::FileName), AsBytes(text));
    // The digest covers the catalogue's text alone. The line break is added to the hash file
    // afterwards, so a reader has to strip it before comparing.
    FileSystem::WriteAllBytes(FileSystem::Combine(folder, AssetCatalog::HashFileName), AsBytes(Sha256::OfText(text) + "\n"));
}

AssetCatalog CatalogBuilder::Build(const std::string& sourceFolder, const std::string& outputFolder) {
    const auto sourceBytes = FileSystem::ReadAllBytes(FileSystem::Combine(sourceFolder, ContentLayout::SourceFileName));
    // With exceptions switched off, text that does not parse gives a discarded value. That is not
    // an object, so the check below reports it like a source without "Bundles".
    JsonValue source = JsonValue::parse(sourceBytes.begin(), sourceBytes.end(), nullptr, false);
    if (!source.is_object() || !source.contains("Bundles") || !source["Bundles"].is_array())
        Invalid("it is not an object with \"Bundles\"");
    AssetCatalog catalog;
    if (source.contains("Version")) {
        // The catalogue's reader takes no other version: refused here, not wrapped into one.
        const auto& version = source["Version"];
        if (!version.is_number_integer() || version.get<std::int64_t>() < 0 || version.get<std::int64_t>() > INT32_MAX)
            Invalid("\"Version\" is not a whole number of 0 or more");
        catalog.Version = static_cast<int>(version.get<std::int64_t>());
    }

    const auto localFolder = FileSystem::Combine(outputFolder, ContentLayout::LocalFolder);
    const auto remoteFolder = FileSystem::Combine(outputFolder, ContentLayout::RemoteFolder);
    const auto remoteBundles = FileSystem::Combine(remoteFolder, ContentLayout::BundlesFolder);
    // Leftovers of bundles renamed or removed since the last build must not be served.
    FileSystem::DeleteTree(localFolder);
    FileSystem::DeleteTree(remoteBundles);
    FileSystem::CreateFolders(localFolder);
    FileSystem::CreateFolders(remoteBundles);

    for (const auto& item : source["Bundles"]) {
        if (!item.is_object()) Invalid("a bundle is not an object");
        CatalogBundle bundle;
        bundle.Name = Text(item, "Name", true);
        bundle.Remote = item.value("Remote", false);
        std::vector<BundleArchive::Entry> entries;
        // A bundle without "Assets" is still written and listed, with no entries.
        for (const auto& entry : item.value("Assets", JsonValue::array())) {
            if (!entry.is_object()) Invalid("an asset of '" + bundle.Name + "' is not an object");
            CatalogAsset asset;
            asset.Key = Text(entry, "Key", true);
            asset.Type = Text(entry, "Type", true);
            asset.Guid = Text(entry, "Guid", false);
            asset.Bundle = bundle.Name;
            asset.Labels = Strings(entry, "Labels");
            // The bundle's name is added once: in bundle "Music", the labels ["map"] become
            // ["map", "Music"], while ["Music"] stays as it is.
            if (std::find(asset.Labels.begin(), asset.Labels.end(), bundle.Name) == asset.Labels.end())
                asset.Labels.push_back(bundle.Name);
            asset.Dependencies = Strings(entry, "Dependencies");
            const auto file = Text(entry, "File", true);
            if (!StaysInside(file)) Invalid("the file '" + file + "' of '" + asset.Key + "' is not inside the source folder");
            // Copies the key, so it has to come before the asset is moved into the catalogue.
            entries.push_back({asset.Key, FileSystem::ReadAllBytes(FileSystem::Combine(sourceFolder, file))});
            catalog.Assets.push_back(std::move(asset));
        }
        const auto fileName = bundle.Name + ContentLayout::BundleExtension;
        const auto path = FileSystem::Combine(bundle.Remote ? remoteBundles : localFolder, fileName);
        // The name becomes a file name: refuse it before anything is written under it.
        if (!AsciiText::IsPlainName(bundle.Name)) Invalid("the bundle name '" + bundle.Name + "' is not a plain name");
        BundleArchive::Write(path, bundle.Name, entries);
        // Digest and size are taken from the finished file, so they cover the archive's header as
        // well as the assets' bytes. Both need Write to have completed.
        bundle.Sha256 = Sha256::OfFile(path);
        bundle.Size = static_cast<std::int64_t>(std::filesystem::file_size(path));
        catalog.Bundles.push_back(std::move(bundle));
    }
    // Runs before either catalogue is written, so one that fails validation does not replace those
    // of an earlier build.
    catalog.Validate();
    WriteCatalog(catalog, outputFolder);
    WriteCatalog(catalog, remoteFolder);
    return catalog;
}

}  // namespace Platform::Assets
