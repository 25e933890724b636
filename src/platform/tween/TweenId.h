#pragma once
// The key a tween is found by: an object's address or a text id.
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Tweening {

/// An id or target for tweens: an address (usually the owning object) or a string. Converts
/// implicitly so callers write `SetId(this)` or `Tweens::Kill("intro")`. An empty id (null
/// pointer) matches nothing.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}                                              // NOLINT(google-explicit-constructor)
    TweenId(const void* address) : _address(address) {}                     // NOLINT(google-explicit-constructor)
    TweenId(const char* text) : _text(text ? text : ""), _isText(text != nullptr) {}  // NOLINT(google-explicit-constructor)
    TweenId(std::string_view text) : _text(text), _isText(true) {}          // NOLINT(google-explicit-constructor)
    TweenId(const std::string& text) : _text(text), _isText(true) {}        // NOLINT(google-explicit-constructor)

    bool IsEmpty() const { return !_isText && !_address; }
    bool IsText() const { return _isText; }
    const void* Address() const { return _address; }
    const std::string& Text() const { return _text; }

    friend bool operator==(const TweenId& a, const TweenId& b) {
        if (a._isText != b._isText) return false;
        return a._isText ? a._text == b._text : a._address == b._address;
    }

private:
    const void* _address = nullptr;
    std::string _text;
    bool _isText = false;
};

}  // namespace Platform::Tweening
