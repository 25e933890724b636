#pragma once
// Class-wide access to the build information.
#include <optional>
#include <string>

#include "framework/records/BuildInfoData.h"
#include "framework/records/BuildInfoEditor.h"

namespace Wendax {

/// Reads the asset "BuildInfoData" (registry, else content) on first use; an empty record
/// stands in when it is missing. Main thread only.
class BuildInfo {
public:
    static BuildInfoData& Data();
    /// See BuildInfoData::Version.
    static std::optional<Wendax::Version> Version();
    /// "v" and the version: "v2.7.0.15" (just "v" when there is none).
    static std::string FormatedVersion();
    static const std::string& CommitId();
    static BuildInfoEditor Edit();
    /// Forgets the loaded asset.
    static void ResetForTests();
};

}  // namespace Wendax
