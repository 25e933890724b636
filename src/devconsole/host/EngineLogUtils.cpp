/*
 * Turns log records into the text that the log views show. FormatRecord builds a row's rich text
 * out of the other helpers: the colour tag, the time, the shortened message and the top method of
 * the trace. The details view calls the same helpers one by one. Nothing is kept between calls but
 * the last formatted time, held per thread.
 */
#include "devconsole/host/EngineLogUtils.h"

#include "platform/culture/CompositeFormatter.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/DateTimeFields.h"

namespace Vornis::DevConsole::EngineLog {

using Platform::LogType;

std::string EngineLogUtils::GetRichTextColorTag(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception: return "<color=red>";
        case LogType::Warning: return "<color=yellow>";
        default: return {};
    }
}

std::string EngineLogUtils::GetRecordTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Info";
        case LogType::Exception: return "Exception";
    }
    return std::to_string(static_cast<int>(type));
}

std::string EngineLogUtils::TruncateMessageIfRequired(const std::string& text) {
    if (text.size() <= MaxMessageLength) return text;  // bytes bound code points from above
    const std::size_t keep = MaxMessageLength - std::string_view(TruncatedSuffix).size();
    std::size_t characters = 0, cut = text.size();
    // Counts lead bytes only, so 6000 three-byte characters, 18000 bytes, get past the early
    // return but count as 6000 and come back whole.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // a continuation byte
        // Taken at the lead byte that follows 14989 whole characters, so the cut falls between two
        // code points.
        if (characters == keep) cut = i;
        ++characters;
    }
    if (characters <= MaxMessageLength) return text;
    return text.substr(0, cut) + TruncatedSuffix;
}

std::string EngineLogUtils::GetTopMethod(std::string_view stackTrace) {
    while (!stackTrace.empty()) {
        const auto end = stackTrace.find('\n');
        auto line = stackTrace.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && !line.starts_with(LogCallFramePrefix)) return std::string(line);
        // npos + 1 wraps to 0, so without this break an unterminated last line that was rejected
        // would be examined forever.
        if (end == std::string_view::npos) break;
        stackTrace.remove_prefix(end + 1);
    }
    return {};
}

std::string EngineLogUtils::FormatLongTime(const LogRecord& record) {
    // A burst of records shares its second: the culture's formatter runs once per second shown.
    struct Last {
        const Platform::CultureInfo* culture = nullptr;
        Platform::DateTimeFields fields;
        std::string text;
    };
    thread_local Last last;
    const auto& time = record.Time;
    // The last field is a constant 0, so records within one second compare equal.
    Platform::DateTimeFields fields{time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second(), 0};
    const auto* culture = &Platform::CultureCatalog::CurrentCulture();
    if (last.culture != culture || !(last.fields == fields)) {
        // The text is assigned before its keys: if Format throws, the old text still matches the
        // old keys.
        last.text = Platform::Format(*culture, "{0:T}", fields);
        last.culture = culture;
        last.fields = fields;
    }
    return last.text;
}

std::string EngineLogUtils::FormatRecord(const LogRecord& record) {
    std::string text;
    text.reserve(512);
    const auto tag = GetRichTextColorTag(record.LogType);
    text += tag;
    text += "[" + FormatLongTime(record) + "] ";
    text += TruncateMessageIfRequired(record.Message);
    if (text.empty() || text.back() != '\n') text += '\n';
    // Closed only when a tag was opened; Log records have none.
    if (!tag.empty()) text += "</color>";
    text += "<color=#999999>" + GetTopMethod(record.StackTrace) + "</color>";
    return text;
}

}  // namespace Vornis::DevConsole::EngineLog
