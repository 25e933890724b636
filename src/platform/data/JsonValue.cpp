/*
 * Holds the single instantiation of the parser that the header's extern template declaration
 * relies on.
 */
#include "platform/data/JsonValue.h"

template nlohmann::json nlohmann::json::parse<const char*>(const char*, const char*,
                                                           const nlohmann::json::parser_callback_t,
                                                           const bool, const bool);
