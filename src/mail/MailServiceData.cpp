#include "mail/MailServiceData.h"

#include "framework/LoggerExtensions.h"
#include "platform/data/Members.h"
#include "platform/data/ValueReader.h"
#include "platform/data/ValueWriter.h"

namespace Wendax::Mail {

bool LetterIdSet::Add(const std::string& id) {
    if (!_index.insert(id).second) return false;
    _ids.push_back(id);
    return true;
}

void LetterIdSetConverter::Write(const std::optional<LetterIdSet>& value, Platform::ValueWriter& writer) const {
    if (!value) return writer.Null();
    writer.BeginArray();
    for (const auto& id : value->Ids()) writer.String(id);
    writer.EndArray();
}

void LetterIdSetConverter::Read(Platform::ValueReader& reader, std::optional<LetterIdSet>& value,
                                Platform::ReadContext& ctx) const {
    const auto kind = reader.Kind();
    if (kind == Platform::ValueKind::Null) {
        reader.ReadNull();
        value.reset();
        return;
    }
    if (kind != Platform::ValueKind::Array) ctx.Expected("an array of letter ids", kind);
    LetterIdSet ids;
    reader.BeginArray();
    for (std::size_t index = 0; reader.NextItem(); ++index) {
        auto scope = ctx.Index(index);
        if (reader.Kind() != Platform::ValueKind::String) ctx.Expected("a letter id", reader.Kind());
        ids.Add(std::string(reader.ReadString()));
    }
    value = std::move(ids);
}

void MailServiceData::Describe(Platform::Members<MailServiceData>& m) {
    m.Field("ProvidersData", &MailServiceData::_providersData, Json::JsonRawDictionaryConverter{});
    m.Field("ReadLettersIds", &MailServiceData::_readLettersIds, LetterIdSetConverter{});
    m.Field("ClaimedLetterIds", &MailServiceData::_claimedLetterIds, LetterIdSetConverter{});
}

void IMailServiceData::SetUnreadableRecordAside(const std::string& id, const std::exception_ptr& error) {
    auto& records = ProvidersData();
    std::string aside;
    for (int n = 1; records.ContainsKey(aside = id + ".unreadable-" + std::to_string(n)); ++n) {}
    records.CopyRaw(id, aside);
    if (!Logger()) return;
    Loggers::LoggerExtensions::LogWarning(
        *Logger(),
        id + ": Stored record is unreadable. Create new instead.\nThe stored record is kept as '" + aside + "'.",
        error);
}

}  // namespace Wendax::Mail

PLATFORM_RECORD_CODEC(Wendax::Mail::MailServiceData);
