#pragma once
// The log page's shared formatting of records.
#include <string>
#include <string_view>

#include "devconsole/host/LogRecordsCache.h"
#include "platform/core/Console.h"

namespace Vornis::DevConsole::EngineLog {

class EngineLogUtils {
public:
    /// Texts longer than this are cut for display (the copy keeps them whole).
    static constexpr std::size_t MaxMessageLength = 15000;
    static constexpr const char* TruncatedSuffix = "<truncated>";
    /// The engine's own log-call frames start with this; they stand above the caller's frame in
    /// the trace of a line logged through them.
    static constexpr const char* LogCallFramePrefix = "Platform::Console::";

    /// "<color=red>" for Error, Assert and Exception, "<color=yellow>" for Warning, else empty.
    static std::string GetRichTextColorTag(Platform::LogType type);
    /// "Error", "Assert", "Warning", "Info" (for Log), "Exception"; another value its number.
    static std::string GetRecordTypeName(Platform::LogType type);
    /// Unchanged up to MaxMessageLength characters; longer, its first 14989 characters and
    /// "<truncated>", 15000 in all. Characters are code points; the cut never splits one.
    static std::string TruncateMessageIfRequired(const std::string& text);
    /// The first line (ended by a line feed) that is not empty and is no log-call frame; empty when none.
    static std::string GetTopMethod(std::string_view stackTrace);
    /// The record's time in the current culture's long time format.
    static std::string FormatLongTime(const LogRecord& record);
    /// The row's rich text: colour tag, "[time] ", message (line break ensured), "</color>", the
    /// top method in grey.
    static std::string FormatRecord(const LogRecord& record);
};

}  // namespace Vornis::DevConsole::EngineLog
