#pragma once
// Turns an error's stack trace into the frame list crash reports carry.
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZentrikSdk {

/// A frame: "class", "method", "file", "line", in that order.
using StackFrame = std::vector<std::pair<std::string, std::string>>;

/// Failures are logged and reported as "zt_engine_exception"; the frames gathered so far stand.
class ZentrikStackTraceParser {
public:
    static constexpr const char* FilenameUnknown = "<filename unknown>";

    /// The frames of the first error in the chain (the error, then its inner errors) whose stack
    /// trace is not empty, as a JSON array of objects; "[]" when none has one.
    static std::string ParseStackTraceString(const std::exception_ptr& exception);
    /// Each line of the text (split at new lines, empty lines kept) that reads as a frame.
    static std::vector<StackFrame> ParseStackTrace(const std::string& text);
    /// A line with a file ("Type.Method (args) ... /path/File.cs:12") or without one.
    static std::optional<StackFrame> ParseFrame(const std::string& line);

private:
    static void HandleError(const std::exception_ptr& error);
};

}  // namespace ZentrikSdk
