#pragma once
// The error of a culture name the catalogue does not list.
#include <string>
#include <string_view>

#include "platform/core/Errors.h"

namespace Platform {

/// "Culture is not supported. (Parameter 'name')" followed by a line
/// "<name> is an invalid culture identifier.".
class CultureNotFoundException : public ArgumentException {
public:
    CultureNotFoundException(std::string paramName, std::string invalidCultureName);
    const std::string& InvalidCultureName() const { return _invalidCultureName; }
    std::string_view TypeName() const override { return "System.Globalization.CultureNotFoundException"; }

private:
    std::string _invalidCultureName;
};

}  // namespace Platform
