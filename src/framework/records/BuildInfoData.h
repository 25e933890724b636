#pragma once
// The build information asset "BuildInfoData": the build's revision and commit.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "framework/ScriptableAsset.h"
#include "framework/records/Version.h"
#include "platform/data/RecordCodec.h"

namespace Wendax {

/// The build's version is the application's store version (major, minor, build) with this
/// asset's revision as the fourth part. Main thread only.
class BuildInfoData : public Tovik::ScriptableAsset {
public:
    static constexpr const char* ResourceName = "BuildInfoData";

    std::int32_t Revision() const { return _revision; }
    /// Drops the cached version.
    void SetRevision(std::int32_t revision);
    const std::string& CommitId() const { return _commitId; }
    void SetCommitId(std::string commitId) { _commitId = std::move(commitId); }

    /// The cached version, else computed from the application's version with absent parts as 0
    /// and cached. None, with the warning "Failed to parse the application version.", when the
    /// application's version is not two to four numbers.
    std::optional<Wendax::Version> Version();
    /// Called once the asset was read: caches the version without filling absent parts, so a
    /// version string of two parts (warned about here) is completed on the first read instead.
    void OnLoaded();
    /// Writes the asset back in the authoring editor; nothing in the built application.
    void Save() {}

    static void Describe(Platform::Members<BuildInfoData>& m);

private:
    std::optional<Wendax::Version> ComputeVersion(bool absentPartsAsZero) const;

    std::int32_t _revision = 0;
    std::string _commitId;
    std::optional<Wendax::Version> _cachedVersion;
};

}  // namespace Wendax

PLATFORM_EXTERN_RECORD_CODEC(Wendax::BuildInfoData);
