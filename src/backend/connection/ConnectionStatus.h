#pragma once
// Where a backend connection stands.
#include <cstdint>
#include <string>

namespace Galvora {

enum class ConnectionStatus : std::int32_t { Opening = 0, LoggingIn = 1, Open = 2, Closing = 3, LoggingOut = 4, Closed = 5 };

/// The member's name ("Closed"), or the number for a value outside the enumeration.
std::string ToString(ConnectionStatus status);

}  // namespace Galvora
