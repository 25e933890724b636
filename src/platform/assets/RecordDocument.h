#pragma once
// Assets whose document is a record read through its member list (platform/data/Members.h).
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/assets/AssetErrors.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"

namespace Platform::Assets {

/// The record D of a JSON document; AssetFormatException "<what> cannot be read: <reason>" for
/// text that does not parse or does not fit D's members.
template <class D>
D ReadRecordDocument(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    D document;
    try {
        const auto json = JsonValue::parse(bytes.begin(), bytes.end());
        ReadContext ctx(DataFormat::Text);
        RecordDescriptor<D>::Get().Read(json, document, ctx);
    } catch (const std::exception& error) {
        throw AssetFormatException(what + " cannot be read: " + error.what());
    }
    return document;
}

}  // namespace Platform::Assets
