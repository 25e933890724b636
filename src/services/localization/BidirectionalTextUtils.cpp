#include "services/localization/BidirectionalTextUtils.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "services/localization/CodePoints.h"

namespace Wendax::Localization {
namespace {

template <class Char>
std::vector<Char>& SharedBuffer() {
    static std::vector<Char> buffer(BidirectionalTextUtils::SharedBufferSize);
    return buffer;
}

/// Writes the run [start, end) of `text` to its mirrored place in `out` (of the text's length).
template <class Char>
void PlaceRun(std::basic_string_view<Char> text, std::size_t start, std::size_t end, bool rightToLeft, Char* out) {
    const std::size_t n = text.size();
    if (!rightToLeft) {
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(end),
                  out + (n - end));
        return;
    }
    for (std::size_t i = start; i < end;) {
        const std::size_t length = CodePoints::At(text, i).Length;
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(i), length, out + (n - i - length));
        i += length;
    }
}

template <class Char>
std::basic_string<Char> Convert(std::basic_string_view<Char> text, UnicodeTable& table) {
    const std::size_t n = text.size();
    if (n == 0) return {};
    std::vector<Char> ownBuffer;
    Char* out = SharedBuffer<Char>().data();
    if (n > BidirectionalTextUtils::SharedBufferSize) {
        ownBuffer.resize(n);
        out = ownBuffer.data();
    }
    std::size_t runStart = 0;
    bool runRtl = true;
    for (std::size_t i = 0; i < n;) {
        const auto decoded = CodePoints::At(text, i);
        const bool rtl = decoded.Code >= 0 && table.IsRtlChar(decoded.Code);
        if (i == 0) {
            runRtl = rtl;
        } else if (rtl != runRtl) {
            PlaceRun(text, runStart, i, runRtl, out);
            runStart = i;
            runRtl = rtl;
        }
        i += decoded.Length;
    }
    PlaceRun(text, runStart, n, runRtl, out);
    return std::basic_string<Char>(out, n);
}

}  // namespace

UnicodeTable& BidirectionalTextUtils::Table() {
    static UnicodeTable table;
    return table;
}

std::u16string BidirectionalTextUtils::ConvertToLtr(std::u16string_view text) { return Convert(text, Table()); }
std::string BidirectionalTextUtils::ConvertToLtr(std::string_view text) { return Convert(text, Table()); }
std::u16string BidirectionalTextUtils::ConvertToLtr(std::u16string_view text, UnicodeTable& table) {
    return Convert(text, table);
}
std::string BidirectionalTextUtils::ConvertToLtr(std::string_view text, UnicodeTable& table) {
    return Convert(text, table);
}

}  // namespace Wendax::Localization
