#pragma once
// Identity of the installed application: store version, product name and package id.
#include <string>

namespace Platform {

/// What the store build would carry. Defaults stand in until the executable or a test sets them.
/// Getters return copies so another thread's setter cannot pull a value from under a caller.
class ApplicationInfo {
public:
    static constexpr const char* DefaultVersion = "1.0.0";
    static constexpr const char* DefaultProductName = "Game";
    static constexpr const char* DefaultPackageId = "com.example.game";

    /// The store version name, e.g. "1.4.2".
    static std::string Version();
    static void SetVersion(std::string version);
    static std::string ProductName();
    static void SetProductName(std::string name);
    /// The package (bundle) identifier, e.g. "com.example.game".
    static std::string PackageId();
    static void SetPackageId(std::string id);
    /// Back to the defaults.
    static void Reset();
};

}  // namespace Platform
