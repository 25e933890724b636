// Build-time tool: turns the Unicode character database file into the "UnicodeTable" resource.
// Usage: unicode_table_generator <UnicodeData.txt> <output file>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/localization/UnicodeTableRecord.h"

using Wendax::Localization::UnicodeTableRecord;
namespace Format = Wendax::Localization::UnicodeTableFormat;

namespace {

std::vector<UnicodeTableRecord> ReadRecords(const std::string& path) {
    std::ifstream input(path);
    if (!input) throw std::runtime_error("cannot open " + path);
    std::vector<UnicodeTableRecord> records;
    std::string line;
    while (std::getline(input, line)) {
        // The stream is in text mode, but a file with CRLF endings read on a system that does not
        // translate them keeps the carriage return. Blank lines are skipped because Parse would
        // reject them.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) records.push_back(UnicodeTableRecord::Parse(line));
    }
    return records;
}

void WriteTable(const std::string& path, const std::vector<UnicodeTableRecord>& records) {
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    Format::WriteInt32(output, Format::Version);
    // The count precedes the records because the loader checks it against the file size before
    // decoding.
    Format::WriteInt32(output, static_cast<std::int32_t>(records.size()));
    for (const auto& record : records) record.Write(output);
    // Closing flushes the buffered bytes, so a late write error such as a full disk shows in the
    // check below; the destructor would swallow it.
    output.close();
    if (!output) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <UnicodeData.txt> <output file>\n";
        return 2;
    }
    // Written next to the target and renamed, so a failed run never leaves a half table behind.
    const std::string output = argv[2];
    const std::string partial = output + ".partial";
    try {
        // The records are read in full before WriteTable opens its file, so a bad input line
        // creates no partial file.
        WriteTable(partial, ReadRecords(argv[1]));
        std::filesystem::rename(partial, output);
    } catch (const std::exception& error) {
        // The result is ignored, since the partial file may not exist yet.
        std::remove(partial.c_str());
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
