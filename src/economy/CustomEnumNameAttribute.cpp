/*
 * Looks up the display text of a timer format in a fixed table.
 */
#include "economy/CustomEnumNameAttribute.h"

#include <array>

namespace Game {

CustomEnumNameAttribute TimerFormatDisplayName(Wendax::UI::TimerFormat format) {
    static constexpr std::array<const char*, 8> Names = {
        "Full (D | H M | M S | S)",           "Detailed (D | HH:MM:SS | MM:SS | S)", "Short (D | H | MM:SS | s)",
        "Long (D H | H M | M S | S)",         "Long (D H M | H M | M S | S)",        "Free Paid (d+h | HH:MM | MM:SS | s)",
        "Standard (D | h m | MM:SS | s)",     "Seconds (SS)"};
    // The enum value is the table index, so both must keep the same order; values outside the
    // table, negative ones included, give an empty name.
    const auto index = static_cast<std::size_t>(format);
    return CustomEnumNameAttribute(index < Names.size() ? Names[index] : "");
}

}  // namespace Game
