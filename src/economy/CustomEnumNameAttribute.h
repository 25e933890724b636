#pragma once
// Display names of enumeration members, kept as data beside the members they name.
#include <string>
#include <utility>

#include "ui/kit/TimerFormat.h"

namespace Game {

/// The name an editor shows in place of a member's own name; no game code reads it.
class CustomEnumNameAttribute {
public:
    explicit CustomEnumNameAttribute(std::string displayName) : _displayName(std::move(displayName)) {}
    const std::string& DisplayName() const { return _displayName; }

private:
    std::string _displayName;
};

/// The mark of a timer format member; an undefined value gets an empty name.
CustomEnumNameAttribute TimerFormatDisplayName(Wendax::UI::TimerFormat format);

}  // namespace Game
