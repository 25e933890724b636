#pragma once
// Names of the content's folders and files, shared by the builder and the asset system.

namespace Platform::Assets {

struct ContentLayout {
    /// The catalogue source in the content folder.
    static constexpr const char* SourceFileName = "catalog-source.json";
    /// Bundles that ship with the application, below the built-in folder.
    static constexpr const char* LocalFolder = "local";
    /// What a content server serves, below the build's output.
    static constexpr const char* RemoteFolder = "remote";
    /// Remote bundles, below the remote folder, the server's URL and the cache.
    static constexpr const char* BundlesFolder = "bundles";
    static constexpr const char* BundleExtension = ".bundle";
};

}  // namespace Platform::Assets
