#include "ai/OffensiveWords.h"

#include <algorithm>
#include <functional>

#include "dictionary/UserWords.h"

namespace Tessarix {

OffensiveWords::OffensiveWords(std::vector<std::string> words) : words_(std::move(words)) {
    std::sort(words_.begin(), words_.end());
    words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
    for (const std::string& word : words_) {
        key_ = key_ * 1099511628211ull ^ std::hash<std::string>{}(word);
        key_ = key_ * 1099511628211ull ^ word.size();
    }
    // 0 stays the key of no list.
    if (!words_.empty() && key_ == 0) key_ = 1;
}

std::string OffensiveWords::PathBeside(const std::string& dictionaryPath) {
    std::string path = dictionaryPath;
    const std::size_t dot = path.rfind(".dic");
    if (dot != std::string::npos && dot + 4 == path.size()) path.erase(dot);
    return path + ".offensive";
}

std::shared_ptr<const OffensiveWords> OffensiveWords::Beside(const std::string& dictionaryPath) {
    // The same plain word list as the player's own lists, and read by the same reader.
    return std::make_shared<const OffensiveWords>(ReadUserWords(PathBeside(dictionaryPath)));
}

bool OffensiveWords::Contains(std::string_view word) const {
    return std::binary_search(words_.begin(), words_.end(), word, std::less<>{});
}

}  // namespace Tessarix
