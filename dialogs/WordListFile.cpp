/*
 * Reads a word list in binary mode, so that carriage returns are dropped by the code itself, and
 * leaves rewriting to WriteUserWords, which skips empty words and words holding a line break.
 */
#include "dialogs/WordListFile.h"

#include <fstream>

#include "dictionary/UserWords.h"

namespace Tessarix {

std::vector<std::string> ReadWordList(const std::string& path) {
    std::vector<std::string> words;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) words.push_back(line);
    }
    return words;
}

bool WriteWordList(const std::string& path, const std::vector<std::string>& words) {
    return WriteUserWords(path, words);
}

}  // namespace Tessarix
