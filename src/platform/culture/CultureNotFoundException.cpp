#include "platform/culture/CultureNotFoundException.h"

namespace Platform {

CultureNotFoundException::CultureNotFoundException(std::string paramName, std::string invalidCultureName)
    : ArgumentException("Culture is not supported.", std::move(paramName)),
      _invalidCultureName(std::move(invalidCultureName)) {
    _message += "\n" + _invalidCultureName + " is an invalid culture identifier.";
}

}  // namespace Platform
