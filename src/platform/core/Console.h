#pragma once
// The engine console: every log line of the process ends here. Safe to call from any thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace Platform {

/// The engine's log categories.
enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Whether a console category carries a stack trace.
enum class StackTraceLogType : std::int32_t { None = 0, ScriptOnly = 1, Full = 2 };

/// How printed lines show the rich-text tags of their messages (RichText): as ANSI colours or
/// stripped. Auto: colours where the stream is a terminal, stripped where it is a file or a pipe.
enum class ConsoleColours { Auto, Always, Never };

struct ConsoleEntry {
    LogType Type;
    std::string Message;
    bool WithStackTrace;
    /// A development line (LogDebug): a Log entry printed only when debug printing is on.
    bool Debug = false;
    /// Exception entries: the error's stack trace, apart from the message; empty where none is known.
    std::string StackTrace;
};

class Console {
public:
    static void Log(const std::string& message) { Write(LogType::Log, message); }
    /// A development line: reaches listeners as a Log entry, printed only after SetDebugPrinting(true).
    static void LogDebug(const std::string& message);
    static void LogWarning(const std::string& message) { Write(LogType::Warning, message); }
    static void LogError(const std::string& message) { Write(LogType::Error, message); }
    /// Writes an error as an exception entry with its full text, and the stack trace the error
    /// carries (its data "StackTrace", when a text) apart.
    static void LogException(const std::exception_ptr& error);
    /// An exception entry of a known message and stack trace.
    static void LogException(const std::string& message, const std::string& stackTrace);
    /// Runs `action`, logging what it throws instead of propagating it (a failing hook or posted
    /// action must not stop the others or the frame). False when it threw.
    template <class F>
    static bool Guarded(F&& action) {
        try {
            std::forward<F>(action)();
            return true;
        } catch (...) {
            LogException(std::current_exception());
            return false;
        }
    }
    static void Write(LogType type, const std::string& message);

    static StackTraceLogType GetStackTraceLogType(LogType type);
    static void SetStackTraceLogType(LogType type, StackTraceLogType value);

    /// Lines less severe than this are not printed (they still reach listeners).
    /// Order of severity: Exception, Error/Assert, Warning, Log.
    static void SetPrintThreshold(LogType least_severe_printed);
    static void SetPrinting(bool enabled);
    /// Whether LogDebug lines are printed (off at start).
    static void SetDebugPrinting(bool enabled);
    /// Auto at start. Listeners always get the message as it was written, tags and all.
    static void SetColours(ConsoleColours colours);

    /// Every line, on the thread that wrote it (several threads may call at once). A listener
    /// removed on one thread may still get a line another thread is writing.
    using Listener = std::function<void(const ConsoleEntry&)>;
    static Subscription AddListener(Listener listener);

private:
    static void WriteEntry(ConsoleEntry entry);
};

/// Records console entries while alive (tests).
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<ConsoleEntry> Entries() const;
    std::vector<std::string> Messages() const;
    /// Entries whose message contains the text.
    std::size_t Count(const std::string& text) const;
    void Clear();

private:
    struct Record {
        std::mutex mutex;
        std::vector<ConsoleEntry> entries;
    };
    // Shared with the listener so a line logged on another thread while this capture ends is safe.
    std::shared_ptr<Record> _record = std::make_shared<Record>();
    Subscription _listener;
};

}  // namespace Platform
