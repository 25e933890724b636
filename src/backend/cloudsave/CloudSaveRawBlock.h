#pragma once
// The wrapper of one cloud-save block: {"r":"<payload>"}, a one-member JSON object the storage
// accepts, around a Base64 payload (which holds no quotation mark, so nothing is escaped).
#include <cstdint>
#include <string>
#include <string_view>

namespace Galvora {

class CloudSaveRawBlock {
public:
    /// The characters the wrapper adds to a payload.
    static constexpr std::int32_t UTF8ExtraLength = 8;

    static std::string GetBlock(std::string_view payload);
    /// The text between the member's quotation marks; a blank after the colon is allowed.
    /// FormatException "Raw block format is broken." for anything else.
    static std::string_view GetPayload(std::string_view block);
    /// Where the payload lies: the first ':' within the first 8 characters, the '"' within the 2
    /// after it, and the last '"' within the last 8 characters. FormatException when one is
    /// missing, the block is shorter than 8 characters or the range would be negative.
    static void CalcPayloadRange(std::string_view block, std::int32_t& startIndex, std::int32_t& count);
};

}  // namespace Galvora
