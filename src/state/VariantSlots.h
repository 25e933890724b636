#pragma once
// The "v" array of a furniture placeholder or a redecorated wall: the guid hashes of the offered
// variants and whether the ad and gem variants were used. Records of older formats have shorter
// arrays; the accessors read what is there and write only entries the format has.
#include <cstdint>
#include <vector>

namespace Game {

/// {variant 1, variant 2, variant 3, variant 4 (gem-priced), ad variant used, gem variant used,
/// four entries nothing reads}.
class VariantSlots {
public:
    static constexpr std::size_t Length = 10;

    std::int32_t Variant1() const { return At(0); }
    std::int32_t Variant2() const { return At(1); }
    std::int32_t Variant3() const { return At(2); }
    /// Entries 0-2; a shorter array grows to hold them.
    void SetVariant1(std::int32_t hash) { Grow(0, hash); }
    void SetVariant2(std::int32_t hash) { Grow(1, hash); }
    void SetVariant3(std::int32_t hash) { Grow(2, hash); }
    /// Entry 3 when the array has at least 5 entries, else 0; set only then.
    std::int32_t Variant4() const { return _v.size() >= 5 ? _v[3] : 0; }
    void SetVariant4(std::int32_t hash) {
        if (_v.size() >= 5) _v[3] = hash;
    }
    /// Entry 4 when the array has at least 5 entries, else false; set only then.
    bool AdVariantWasUsed() const { return _v.size() >= 5 && _v[4] != 0; }
    void SetAdVariantWasUsed(bool used) {
        if (_v.size() >= 5) _v[4] = used ? 1 : 0;
    }
    /// Entry 5 when the array has at least 6 entries, else false; set only then.
    bool GemVariantWasUsed() const { return _v.size() >= 6 && _v[5] != 0; }
    void SetGemVariantWasUsed(bool used) {
        if (_v.size() >= 6) _v[5] = used ? 1 : 0;
    }
    bool SupportsGemVariant() const { return _v.size() > 4; }
    /// An older record whose owner rebuilds it.
    bool NeedToRecreateData() const { return _v.size() < 5; }

    const std::vector<std::int32_t>& Values() const { return _v; }

protected:
    /// Derived records declare it as their "v" element.
    std::vector<std::int32_t> _v = std::vector<std::int32_t>(Length, 0);

private:
    std::int32_t At(std::size_t index) const { return index < _v.size() ? _v[index] : 0; }
    void Grow(std::size_t index, std::int32_t value) {
        if (_v.size() <= index) _v.resize(index + 1, 0);
        _v[index] = value;
    }
};

}  // namespace Game
