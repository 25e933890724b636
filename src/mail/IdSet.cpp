/*
 * Keeps ids in a hash index that settles membership and a vector that holds their order, and
 * converts the pair to and from JSON. Reading adds ids through the same Add as other callers, so
 * both containers always hold the same ids.
 */
#include "mail/IdSet.h"

#include "platform/data/Members.h"
#include "platform/data/ValueReader.h"
#include "platform/data/ValueWriter.h"

namespace Wendax::Mail {

bool IdSet::Add(const std::string& id) {
    // Adding a, b, a leaves a, b: the index refuses the second a before the vector is touched.
    if (!_index.insert(id).second) return false;
    _ids.push_back(id);
    return true;
}

void IdSetConverter::Write(const std::optional<IdSet>& value, Platform::ValueWriter& writer) const {
    if (!value) return writer.Null();
    writer.BeginArray();
    for (const auto& id : value->Ids()) writer.String(id);
    writer.EndArray();
}

void IdSetConverter::Read(Platform::ValueReader& reader, std::optional<IdSet>& value, Platform::ReadContext& ctx) const {
    const auto kind = reader.Kind();
    if (kind == Platform::ValueKind::Null) {
        reader.ReadNull();
        value.reset();
        return;
    }
    if (kind != Platform::ValueKind::Array) ctx.Expected("an array of ids", kind);
    // Filled apart from `value`, so an exception at a bad item leaves the caller's earlier set in
    // place.
    IdSet ids;
    reader.BeginArray();
    for (std::size_t index = 0; reader.NextItem(); ++index) {
        auto scope = ctx.Index(index);
        if (reader.Kind() != Platform::ValueKind::String) ctx.Expected("an id", reader.Kind());
        ids.Add(std::string(reader.ReadString()));
    }
    value = std::move(ids);
}

}  // namespace Wendax::Mail
