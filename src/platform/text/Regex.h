#pragma once
// Regular expressions in the common Perl-style syntax, on PCRE2 (UTF-8, case-sensitive).
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Errors.h"

namespace Platform {

/// A pattern that does not compile: "Invalid pattern '<pattern>' at offset <n>. <reason>".
class RegexParseException : public ArgumentException {
public:
    RegexParseException(const std::string& pattern, std::size_t offset, const std::string& reason);
    std::string_view TypeName() const override { return "System.Text.RegularExpressions.RegexParseException"; }
};

/// A match that needed more backtracking steps than the match limit.
class RegexMatchLimitException : public SystemException {
public:
    explicit RegexMatchLimitException(const std::string& pattern);
    std::string_view TypeName() const override { return "System.Text.RegularExpressions.RegexMatchTimeoutException"; }
};

/// Compiled once; a match anywhere in the text counts. Immutable after construction, so one
/// object may be used from several threads (each match makes its own match data).
class Regex {
public:
    /// Backtracking steps one match may take (a bounded cost for any pattern).
    static constexpr unsigned DefaultMatchLimit = 100'000;

    /// RegexParseException for an invalid pattern.
    explicit Regex(const std::string& pattern, unsigned matchLimit = DefaultMatchLimit);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    const std::string& Pattern() const { return _pattern; }
    /// RegexMatchLimitException past the match limit; invalid UTF-8 in the text matches nothing.
    bool IsMatch(std::string_view text) const;
    /// Compiles and matches once.
    static bool IsMatch(std::string_view text, const std::string& pattern);

private:
    struct Compiled;
    std::string _pattern;
    unsigned _matchLimit;
    std::unique_ptr<Compiled> _compiled;
};

}  // namespace Platform
