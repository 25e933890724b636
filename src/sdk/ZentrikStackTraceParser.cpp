/*
 * Turns an exception's stack trace into a JSON array of objects with class, method, file and line.
 * ParseStackTraceString finds the first trace along the chain of inner exceptions, ParseStackTrace
 * cuts it into lines, and ParseFrame matches one line against two patterns. Errors caught on the
 * way go to HandleError, and the frames gathered so far are kept where possible.
 */
#include "sdk/ZentrikStackTraceParser.h"

#include <iterator>
#include <regex>

#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZTUtils.h"

namespace ZentrikSdk {
namespace {

// Groups: 1 class, 2 method, 3 file, 4 line (the regex engine has no named groups).
const std::regex& WithFile() {
    // "Game.Shop.Buy (Int32 id) in /src/Shop.cs:42" gives "Game.Shop", "Buy", "Shop.cs" and "42";
    // the path is cut at its last separator. The pattern is static, so it is compiled once.
    static const std::regex pattern(R"(([^\s]+)\.([^\s\.]+)\s?\(.*\) .*[/|\\](.+):(\d+))");
    return pattern;
}

const std::regex& WithoutFile() {
    static const std::regex pattern(R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))");
    return pattern;
}

/// The only match of the pattern in the line, or none when it matches zero or several times.
std::optional<std::smatch> SingleMatch(const std::string& line, const std::regex& pattern) {
    // The match refers into the line, so the string must outlive the result.
    std::sregex_iterator first(line.begin(), line.end(), pattern), end;
    if (first == end || std::next(first) != end) return std::nullopt;
    return *first;
}

// Rethrowing is how the stored exception's type is reached. Types other than Platform::Exception
// give null, which ends the caller's walk.
std::exception_ptr InnerOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Platform::Exception& e) {
        return e.InnerException();
    } catch (...) {
    }
    return nullptr;
}

}  // namespace

std::string ZentrikStackTraceParser::ParseStackTraceString(const std::exception_ptr& exception) {
    std::vector<StackFrame> frames;
    try {
        for (auto error = exception; error; error = InnerOf(error)) {
            auto trace = ZTUtils::StackTraceOf(error);
            // An exception without a trace is passed over in favour of its inner one.
            if (trace.empty()) continue;
            frames = ParseStackTrace(trace);
            break;
        }
    } catch (...) {
        // The list is still written after an error, so with no frames the caller gets an empty
        // array.
        HandleError(std::current_exception());
    }
    auto list = Platform::JsonValue::array();
    for (const auto& frame : frames) {
        auto object = Platform::JsonValue::object();
        for (const auto& [key, value] : frame) object[key] = value;
        list.push_back(std::move(object));
    }
    return Platform::JsonText::Write(list);
}

std::vector<StackFrame> ZentrikStackTraceParser::ParseStackTrace(const std::string& text) {
    std::vector<StackFrame> frames;
    try {
        std::size_t start = 0;
        // The piece after the last newline is parsed too; if it is empty, it matches no pattern
        // and adds nothing.
        for (;;) {
            auto end = text.find('\n', start);
            if (auto frame = ParseFrame(text.substr(start, end == std::string::npos ? std::string::npos : end - start)))
                frames.push_back(std::move(*frame));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    } catch (...) {
        // An error in one line skips the rest but keeps the frames before it.
        HandleError(std::current_exception());
    }
    return frames;
}

std::optional<StackFrame> ZentrikStackTraceParser::ParseFrame(const std::string& line) {
    // The file pattern goes first, because the shorter one can match the same line and would lose
    // the file and number.
    auto match = SingleMatch(line, WithFile());
    if (!match) match = SingleMatch(line, WithoutFile());
    if (!match) return std::nullopt;
    const auto& m = *match;
    if (!m[1].matched || !m[2].matched) return std::nullopt;
    std::string className = m[1].str();
    // The shorter pattern has two groups, so the file falls back to the class name and the line to
    // "0".
    bool hasFile = m.size() > 3 && m[3].matched;
    std::string file = hasFile ? m[3].str() : className;
    std::string lineNumber = m.size() > 4 && m[4].matched ? m[4].str() : "0";
    if (file == FilenameUnknown) {
        file = className;
        lineNumber = "0";
    }
    return StackFrame{{"class", className}, {"method", m[2].str()}, {"file", file}, {"line", lineNumber}};
}

void ZentrikStackTraceParser::HandleError(const std::exception_ptr& error) {
    ZTThreadService::Instance().Report("[ZentrikStackTraceParser] message: ", error);
}

}  // namespace ZentrikSdk
