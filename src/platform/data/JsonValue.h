#pragma once
// The in-memory document of every stored form: an insertion-ordered JSON value. BSON dates, which
// JSON lacks, are held as binary values with the Bson::DateTimeSubtype marker (see Bson.h).
#include <nlohmann/json.hpp>

#include "platform/data/JsonValueFwd.h"

// The JSON library's text literals parse with its map-based document, and every unit that includes
// it would instantiate that parser for them: it is instantiated once, in JsonValue.cpp.
extern template nlohmann::json nlohmann::json::parse<const char*>(const char*, const char*,
                                                                  const nlohmann::json::parser_callback_t,
                                                                  const bool, const bool);
