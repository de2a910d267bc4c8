#include "dictionary/UserWords.h"

#include <fstream>

#include "dictionary/Dictionary.h"

namespace Tessarix {
namespace {

// True when the file exists, is not empty and its last byte is not a line feed.
bool LastLineUnterminated(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0) return false;
    file.seekg(-1, std::ios::end);
    char last = '\n';
    return file.get(last) && last != '\n';
}

}  // namespace

void LoadUserWords(Dictionary& dictionary, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) dictionary.AddWord(line);
    }
}

void AppendUserWord(const std::string& path, std::string_view word) {
    if (word.empty() || word.find_first_of("\r\n") != std::string_view::npos) return;
    const bool separate = LastLineUnterminated(path);
    std::ofstream file(path, std::ios::app);
    if (!file) return;
    if (separate) file << '\n';
    file << word << '\n';
}

}  // namespace Tessarix
