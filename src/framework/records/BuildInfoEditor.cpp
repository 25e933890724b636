/*
 * Forwards chained edits to one shared build information record; construction refuses a null one,
 * so the edit methods use it unchecked.
 */
#include "framework/records/BuildInfoEditor.h"

#include "framework/records/BuildInfoData.h"
#include "platform/core/Errors.h"

namespace Wendax {

BuildInfoEditor::BuildInfoEditor(std::shared_ptr<BuildInfoData> data) : _data(std::move(data)) {
    // Tests the member, since the parameter was already moved from.
    if (!_data) throw Platform::ArgumentNullException("data");
}

BuildInfoEditor& BuildInfoEditor::SetRevision(std::int32_t revision) {
    _data->SetRevision(revision);
    return *this;
}

BuildInfoEditor& BuildInfoEditor::SetCommitId(std::string commitId) {
    _data->SetCommitId(std::move(commitId));
    return *this;
}

void BuildInfoEditor::Save() { _data->Save(); }

}  // namespace Wendax
