/*
 * Passes every entry through WriteEntry, which sets its stack-trace flag, prints it if the
 * settings allow and then raises it to the listeners. Printing happens under the state's mutex, so
 * lines of several threads don't mix; listeners run after it is released. The settings filter only
 * what is printed. ConsoleCapture is one such listener and collects entries in a record with a
 * mutex of its own.
 */
#include "platform/core/Console.h"

#include <unistd.h>

#include <array>
#include <cstdio>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/core/RichText.h"

namespace Platform {
namespace {

// Kept apart from the mutex and the event so that the reset can restore all settings with one
// assignment.
struct PrintSettings {
    // One slot per LogType, indexed by its value from 0 to 4. A further category needs a further
    // slot: without it WriteEntry reports no stack trace, and the getter and setter throw from
    // at().
    std::array<StackTraceLogType, 5> stackTrace{StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                                StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                                StackTraceLogType::ScriptOnly};
    int threshold = 3;  // print everything but debug lines
    bool printing = true;
    bool printDebug = false;
    ConsoleColours colours = ConsoleColours::Auto;
};

struct ConsoleState : PrintSettings {
    std::mutex mutex;
    ConcurrentEvent<const ConsoleEntry&> written;
};

ConsoleState& State() {
    static ConsoleState state;
    // Listeners stay: each belongs to whoever added it (a capture, a log window) and goes with it.
    static const ProcessStateRegistration reset(ProcessLayer::PlatformCore, [] {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // Assigns only the base part; the mutex, held at this moment, and the listeners are left
        // alone.
        static_cast<PrintSettings&>(s) = PrintSettings();
    });
    return state;
}

// Ranks from most to least severe, lower being worse. The enum's own values can't serve for this:
// Exception is 4 there but 0 here.
int Severity(LogType type) {
    switch (type) {
        case LogType::Exception: return 0;
        case LogType::Error:
        case LogType::Assert: return 1;
        case LogType::Warning: return 2;
        case LogType::Log: return 3;
    }
    // A value outside the enum ranks as an error, so a threshold of Warning still prints it.
    return 1;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        case LogType::Assert: return "[assert] ";
        case LogType::Exception: return "[exception] ";
    }
    return "";
}

// Asked at each tagged line: the stream may be redirected while the process runs.
std::string Printable(ConsoleColours mode, std::FILE* out, const std::string& message) {
    // Without a '<' there is no tag to convert, which also saves asking about the terminal.
    if (message.find('<') == std::string::npos) return message;
    // Auto looks at the stream of this very line: with stdout on a terminal and stderr in a file,
    // log lines are coloured and warnings stripped.
    const bool colours = mode == ConsoleColours::Always || (mode == ConsoleColours::Auto && ::isatty(::fileno(out)) == 1);
    return colours ? RichText::ToAnsi(message) : RichText::Strip(message);
}

}  // namespace

void Console::LogException(const std::exception_ptr& error) { LogException(FullText(error), StackTraceOf(error)); }

void Console::LogException(const std::string& message, const std::string& stackTrace) {
    // The first false only fills the place of WithStackTrace, which WriteEntry overwrites.
    WriteEntry({LogType::Exception, message, false, false, stackTrace});
}

void Console::Write(LogType type, const std::string& message) { WriteEntry({type, message, false}); }

void Console::LogDebug(const std::string& message) { WriteEntry({LogType::Log, message, false, true}); }

void Console::WriteEntry(ConsoleEntry entry) {
    auto& state = State();
    const auto type = entry.Type;
    const auto& message = entry.Message;
    {
        std::lock_guard lock(state.mutex);
        auto index = static_cast<std::size_t>(type);
        entry.WithStackTrace = index < state.stackTrace.size() && state.stackTrace[index] != StackTraceLogType::None;
        // With the threshold at Warning (2), a warning passes as 2 <= 2 and a log line (3)
        // doesn't. Debug lines are Log entries, so they need both a threshold that admits Log and
        // debug printing switched on.
        if (state.printing && Severity(type) <= state.threshold && (!entry.Debug || state.printDebug)) {
            std::FILE* out = type == LogType::Log ? stdout : stderr;
            std::fprintf(out, "%s%s\n", Prefix(type), Printable(state.colours, out, message).c_str());
            std::fflush(out);
        }
    }
    // Raised outside the lock because the mutex is not recursive: a listener that logs or changes
    // a setting would otherwise deadlock.
    state.written.Raise(entry);
}

StackTraceLogType Console::GetStackTraceLogType(LogType type) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.stackTrace.at(static_cast<std::size_t>(type));
}

void Console::SetStackTraceLogType(LogType type, StackTraceLogType value) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stackTrace.at(static_cast<std::size_t>(type)) = value;
}

void Console::SetPrintThreshold(LogType least_severe_printed) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.threshold = Severity(least_severe_printed);
}

void Console::SetPrinting(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.printing = enabled;
}

void Console::SetDebugPrinting(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.printDebug = enabled;
}

void Console::SetColours(ConsoleColours colours) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.colours = colours;
}

Subscription Console::AddListener(Listener listener) { return State().written.Subscribe(std::move(listener)); }

ConsoleCapture::ConsoleCapture() {
    _listener = Console::AddListener([record = _record](const ConsoleEntry& entry) {
        // Runs on the logging thread after the console's lock is released, so the record needs its
        // own.
        std::lock_guard lock(record->mutex);
        record->entries.push_back(entry);
    });
}

// Members are destroyed in reverse order, so the subscription goes before this object's share of
// the record.
ConsoleCapture::~ConsoleCapture() = default;

std::vector<ConsoleEntry> ConsoleCapture::Entries() const {
    std::lock_guard lock(_record->mutex);
    return _record->entries;
}

std::vector<std::string> ConsoleCapture::Messages() const {
    std::lock_guard lock(_record->mutex);
    std::vector<std::string> out;
    for (auto& e : _record->entries) out.push_back(e.Message);
    return out;
}

// Counts entries, not occurrences: a message holding the text twice adds one, and an empty text
// matches every entry.
std::size_t ConsoleCapture::Count(const std::string& text) const {
    std::lock_guard lock(_record->mutex);
    std::size_t n = 0;
    for (auto& e : _record->entries)
        if (e.Message.find(text) != std::string::npos) ++n;
    return n;
}

void ConsoleCapture::Clear() {
    std::lock_guard lock(_record->mutex);
    _record->entries.clear();
}

}  // namespace Platform
