#include "services/localization/CsvReader.h"

namespace Wendax::Localization {

bool CsvReader::ReadRecord(std::vector<std::string>& fields) {
    fields.clear();
    for (;;) {
        const int first = _input.peek();
        if (first == std::char_traits<char>::eof()) return false;
        if (first == '\r' || first == '\n') {
            IsLineBreak(_input.get());
            continue;
        }
        break;
    }
    std::string field;
    while (ReadField(field)) fields.push_back(std::move(field));
    fields.push_back(std::move(field));
    return true;
}

bool CsvReader::ReadField(std::string& field) {
    field.clear();
    if (_input.peek() == '"') {
        _input.get();
        ReadQuoted(field);
    }
    for (;;) {
        const int c = _input.get();
        if (c == std::char_traits<char>::eof() || IsLineBreak(c)) return false;
        if (c == _delimiter) return true;
        field += static_cast<char>(c);
    }
}

void CsvReader::ReadQuoted(std::string& field) {
    for (;;) {
        const int c = _input.get();
        if (c == std::char_traits<char>::eof()) return;
        if (c == '"') {
            if (_input.peek() != '"') return;
            _input.get();
        }
        field += static_cast<char>(c);
    }
}

bool CsvReader::IsLineBreak(int c) {
    if (c == '\n') return true;
    if (c != '\r') return false;
    if (_input.peek() == '\n') _input.get();
    return true;
}

}  // namespace Wendax::Localization
