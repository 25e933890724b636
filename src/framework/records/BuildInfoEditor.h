#pragma once
// Build tooling's edits of the build information asset.
#include <cstdint>
#include <memory>
#include <string>

namespace Wendax {

class BuildInfoData;

/// Chained edits of one BuildInfoData; it keeps the asset alive.
class BuildInfoEditor {
public:
    explicit BuildInfoEditor(std::shared_ptr<BuildInfoData> data);

    /// Also drops the cached version, so the next read uses the new revision.
    BuildInfoEditor& SetRevision(std::int32_t revision);
    BuildInfoEditor& SetCommitId(std::string commitId);
    /// Writes the asset back in the authoring editor; nothing in the built application.
    void Save();

private:
    std::shared_ptr<BuildInfoData> _data;
};

}  // namespace Wendax
