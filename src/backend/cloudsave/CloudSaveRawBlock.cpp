/*
 * Wraps one payload as a small JSON text and finds it again by position rather than by JSON
 * parsing. GetPayload relies on CalcPayloadRange, which looks only at both ends, so its cost does
 * not grow with the payload.
 */
#include "backend/cloudsave/CloudSaveRawBlock.h"

#include "platform/core/Errors.h"

namespace Galvora {

std::string CloudSaveRawBlock::GetBlock(std::string_view payload) {
    std::string block;
    block.reserve(payload.size() + UTF8ExtraLength);
    block += "{\"r\":\"";
    block += payload;
    block += "\"}";
    return block;
}

// The result views the caller's block, so it is valid only while those characters live.
std::string_view CloudSaveRawBlock::GetPayload(std::string_view block) {
    std::int32_t start = 0;
    std::int32_t count = 0;
    CalcPayloadRange(block, start, count);
    return block.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

void CloudSaveRawBlock::CalcPayloadRange(std::string_view block, std::int32_t& startIndex, std::int32_t& count) {
    const auto broken = [] { return Platform::FormatException("Raw block format is broken."); };
    constexpr std::size_t Window = UTF8ExtraLength;
    if (block.size() < Window) throw broken();
    const std::size_t colon = block.substr(0, Window).find(':');
    if (colon == std::string_view::npos) throw broken();
    const std::size_t open = block.substr(colon + 1, 2).find('"');
    if (open == std::string_view::npos) throw broken();
    // For {"r":"QUJD"} the colon is at 4 and open is 0, so start is 6; close is 6 in the last 8
    // characters, so end is 12 - 8 + 6 = 10 and count is 4.
    const std::size_t start = colon + 1 + open + 1;
    const std::size_t close = block.substr(block.size() - Window).rfind('"');
    if (close == std::string_view::npos) throw broken();
    const std::size_t end = block.size() - Window + close;
    // Rejects a block such as {"r": "} where one quotation mark would both open and close the
    // payload.
    if (end < start) throw broken();
    startIndex = static_cast<std::int32_t>(start);
    count = static_cast<std::int32_t>(end - start);
}

}  // namespace Galvora
