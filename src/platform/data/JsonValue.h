#pragma once
// The in-memory document of every stored form: an insertion-ordered JSON value. BSON dates, which
// JSON lacks, are held as binary values with the Bson::DateTimeSubtype marker (see Bson.h).
#include <nlohmann/json.hpp>

#include "platform/data/JsonValueFwd.h"
