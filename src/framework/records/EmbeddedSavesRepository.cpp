/*
 * Parses a text index into collections of save names, kept in the order of the text, and answers
 * lookups from the result. The public queries go through Get, which parses on first need and keeps
 * the index in the static that Cached owns. The index stays there until ResetForTests drops it, so
 * references into it last only until then.
 */
#include "framework/records/EmbeddedSavesRepository.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/AsciiText.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/Resources.h"

namespace Wendax {

namespace {

struct Collection {
    std::string name;
    std::vector<std::string> saves;
};
using Index = std::vector<Collection>;

/// Splits text into lines ("\n" or "\r\n"), handing them out one by one.
class LineReader {
public:
    // Only a view is kept, so the text must outlive the reader and the lines it hands out.
    explicit LineReader(std::string_view text) : _text(text) {}
    std::optional<std::string_view> Next() {
        // A newline at the very end yields no extra empty line: after "a\n" the position is 2, the
        // size, and reading stops.
        if (_position >= _text.size()) return std::nullopt;
        auto end = _text.find('\n', _position);
        if (end == std::string_view::npos) end = _text.size();
        auto line = _text.substr(_position, end - _position);
        // On a last line without a newline this lands one past the size, which the >= test above
        // accepts.
        _position = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        return line;
    }

private:
    std::string_view _text;
    std::size_t _position = 0;
};

// Invariant integer rules: surrounding blanks and a leading sign allowed.
std::int64_t ParseCount(std::string_view line) {
    auto first = line.find_first_not_of(" \t");
    auto last = line.find_last_not_of(" \t");
    auto digits = first == std::string_view::npos ? std::string_view() : line.substr(first, last - first + 1);
    // std::from_chars takes a minus sign but not a plus, so "+3" has to lose its sign first.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::int32_t count = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The end check refuses trailing text such as "3 saves"; a number too large for 32 bits sets
    // the error instead.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw Platform::FormatException("The input string '" + std::string(line) + "' was not in a correct format.");
    return count;
}

Index Read() {
    Index index;
    auto text = Platform::Resources::LoadText(EmbeddedSavesRepository::IndexResource);
    if (!text) return index;
    LineReader lines(*text);
    // For the lines "A", "2", "x", "y" one pass makes collection A with saves x and y, and the
    // next pass looks for a name again.
    for (auto name = lines.Next(); name && !name->empty(); name = lines.Next()) {
        auto countLine = lines.Next();
        // A name with no line after it is parsed as an empty count and so throws.
        auto count = ParseCount(countLine.value_or(std::string_view()));
        Collection collection{std::string(*name), {}};
        // A zero or negative count takes no save lines; the next line is then read as a collection
        // name.
        for (std::int64_t i = 0; i < count; ++i) {
            auto save = lines.Next();
            // Text that ends before the count is reached keeps the saves read so far.
            if (!save) break;
            collection.saves.emplace_back(*save);
        }
        for (const auto& known : index)
            if (Platform::AsciiText::EqualsIgnoreCase(known.name, collection.name)) throw Platform::DuplicateKeyException(collection.name);
        index.push_back(std::move(collection));
    }
    return index;
}

std::unique_ptr<Index>& Cached() {
    static std::unique_ptr<Index> index;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { EmbeddedSavesRepository::ResetForTests(); });
    return index;
}

const Index& Get() {
    auto& cached = Cached();
    // When Read throws, the cache is still null, so the next call parses again.
    if (!cached) cached = std::make_unique<Index>(Read());
    return *cached;
}

const Collection* Find(const std::string& name) {
    for (const auto& collection : Get())
        if (Platform::AsciiText::EqualsIgnoreCase(collection.name, name)) return &collection;
    return nullptr;
}

}  // namespace

std::vector<std::string> EmbeddedSavesRepository::GetCollections() {
    std::vector<std::string> names;
    for (const auto& collection : Get()) names.push_back(collection.name);
    return names;
}

const std::vector<std::string>& EmbeddedSavesRepository::GetSaves(const std::string& collection) {
    const auto* found = Find(collection);
    if (!found) throw Platform::KeyNotFoundException::ForKey(collection);
    return found->saves;
}

bool EmbeddedSavesRepository::ContainsCollection(const std::string& collection) { return Find(collection) != nullptr; }

bool EmbeddedSavesRepository::ContainsSave(const std::string& collection, const std::string& save) {
    const auto* found = Find(collection);
    return found && std::find(found->saves.begin(), found->saves.end(), save) != found->saves.end();
}

void EmbeddedSavesRepository::ResetForTests() { Cached().reset(); }

}  // namespace Wendax
