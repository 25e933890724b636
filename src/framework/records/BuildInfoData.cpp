/*
 * Combines the application's version string with the stored revision and caches the result. The
 * load step computes it strictly, so an absent part can leave the cache empty; the getter then
 * tries again with absent parts as 0.
 */
#include "framework/records/BuildInfoData.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"
#include "platform/device/ApplicationInfo.h"

namespace Wendax {

void BuildInfoData::SetRevision(std::int32_t revision) {
    _revision = revision;
    _cachedVersion.reset();
}

std::optional<Wendax::Version> BuildInfoData::Version() {
    // A failure is not cached, so each later read parses and warns again.
    if (!_cachedVersion) _cachedVersion = ComputeVersion(true);
    return _cachedVersion;
}

void BuildInfoData::OnLoaded() { _cachedVersion = ComputeVersion(false); }

std::optional<Wendax::Version> BuildInfoData::ComputeVersion(bool absentPartsAsZero) const {
    // Absent parts are negative. For "2.7" with revision 15, the strict pass gives no version,
    // while the filling pass gives 2.7.0.15.
    auto part = [absentPartsAsZero](std::int32_t value) { return absentPartsAsZero && value < 0 ? 0 : value; };
    // A fourth part of the store version is not used: the revision is the build's own.
    if (auto parsed = Wendax::Version::TryParse(Platform::ApplicationInfo::Version())) {
        try {
            return Wendax::Version(parsed->Major(), parsed->Minor(), part(parsed->Build()), part(_revision));
        } catch (const Platform::ArgumentOutOfRangeException&) {
        }
    }
    Platform::Console::LogWarning("Failed to parse the application version.");
    return std::nullopt;
}

void BuildInfoData::Describe(Platform::Members<BuildInfoData>& m) {
    m.Field("Revision", &BuildInfoData::_revision).Field("CommitId", &BuildInfoData::_commitId);
}

}  // namespace Wendax

PLATFORM_RECORD_CODEC(Wendax::BuildInfoData);
