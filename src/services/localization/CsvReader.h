#pragma once
// Reads comma-separated records (RFC 4180 style) from a text stream.
#include <istream>
#include <string>
#include <vector>

namespace Wendax::Localization {

/// Fields are separated by the delimiter and records by CRLF or LF. A field that starts with a
/// double quote runs to the closing quote and may hold delimiters, line breaks and doubled quotes
/// (""); characters after its closing quote are kept as they come. Empty lines are skipped.
/// Reads UTF-8 bytes as they are.
class CsvReader {
public:
    explicit CsvReader(std::istream& input, char delimiter = ',') : _input(input), _delimiter(delimiter) {}

    /// The next record's fields; false at the end of the stream.
    bool ReadRecord(std::vector<std::string>& fields);

private:
    /// Reads one field; returns false when it ended its record.
    bool ReadField(std::string& field);
    void ReadQuoted(std::string& field);
    /// Consumes a line break starting with `c`; true when `c` was one.
    bool IsLineBreak(int c);

    std::istream& _input;
    char _delimiter;
};

}  // namespace Wendax::Localization
