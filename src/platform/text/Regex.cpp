/*
 * Compiles a pattern once with PCRE2 and searches texts with it. The constructor makes the code
 * and a match context holding the limit; IsMatch uses both and turns an exceeded limit into an
 * exception rather than a plain "no match".
 */
#include "platform/text/Regex.h"

// Must come before the include: it maps the generic pcre2_ names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

namespace Platform {

RegexParseException::RegexParseException(const std::string& pattern, std::size_t offset, const std::string& reason)
    : ArgumentException("Invalid pattern '" + pattern + "' at offset " + std::to_string(offset) + ". " + reason) {}

RegexMatchLimitException::RegexMatchLimitException(const std::string& pattern)
    : SystemException("The pattern '" + pattern + "' took more than its match limit.") {}

struct Regex::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    // Both free functions accept null, which `code` and `context` still are when compilation fails
    // and the constructor throws.
    ~Compiled() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

Regex::Regex(const std::string& pattern, unsigned matchLimit)
    : _pattern(pattern), _matchLimit(matchLimit), _compiled(std::make_unique<Compiled>()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    _compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF | PCRE2_MATCH_INVALID_UTF,
                                    &error, &offset, nullptr);
    if (!_compiled->code) {
        std::array<PCRE2_UCHAR, 256> reason{};
        pcre2_get_error_message(error, reason.data(), reason.size());
        throw RegexParseException(pattern, offset, reinterpret_cast<const char*>(reason.data()));
    }
    _compiled->context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(_compiled->context, _matchLimit);
}

// Defaulted here, where Compiled is complete, as unique_ptr needs for deleting it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::IsMatch(std::string_view text) const {
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(_compiled->code, nullptr);
    const int rc = pcre2_match(_compiled->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data, _compiled->context);
    // Freed before the result is looked at, so the throw below leaks nothing.
    pcre2_match_data_free(data);
    if (rc >= 0) return true;
    if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT) throw RegexMatchLimitException(_pattern);
    return false;
}

// Compiles on each call, so a pattern used repeatedly is cheaper as a Regex object.
bool Regex::IsMatch(std::string_view text, const std::string& pattern) { return Regex(pattern).IsMatch(text); }

}  // namespace Platform
