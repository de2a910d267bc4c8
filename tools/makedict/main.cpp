// makedict --language english|russian WORDS.txt OUT.dic
//
// Turns a UTF-8 word list, one word per line, into a dictionary file of the game. Exit status:
// 0 written; 1 the list cannot be read or the file cannot be written; 2 wrong arguments, or a
// word length with more words than the file's 16-bit count can hold (nothing is written).

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/FileReplace.h"
#include "core/LetterSet.h"
#include "dictionary/DictionaryFile.h"
#include "makedict/WordList.h"

namespace {

constexpr int kWritten = 0;
constexpr int kFileError = 1;
constexpr int kRefused = 2;

int Usage() {
    std::cerr << "usage: makedict --language english|russian WORDS.txt OUT.dic\n"
                 "  WORDS.txt  UTF-8, one word per line\n"
                 "  OUT.dic    the dictionary file to write (replaced whole)\n";
    return kRefused;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name and four arguments make 5, and their order is fixed: the option comes
    // before both file names.
    if (argc != 5 || std::string_view(argv[1]) != "--language") return Usage();
    const std::string_view language = argv[2];
    const std::string input = argv[3];
    const std::string output = argv[4];
    // Stays null for a language that is neither of the two, which the test after both comparisons
    // turns into the usage text.
    const Tessarix::LetterSet* letters = nullptr;
    if (language == "english") letters = &Tessarix::LetterSet::English();
    if (language == "russian") letters = &Tessarix::LetterSet::Russian();
    if (letters == nullptr) return Usage();

    std::error_code error;
    std::ifstream file(input, std::ios::binary);
    // Opening a directory as a stream can succeed on some systems and then read as empty, which
    // would replace the output with a dictionary of no words. The overload taking an error code
    // reports a failed query without throwing.
    if (!file || std::filesystem::is_directory(input, error)) {
        std::cerr << "makedict: cannot read " << input << "\n";
        return kFileError;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const MakeDict::WordList list = MakeDict::BuildWordList(text, *letters);

    // Skipped entries are only reported; the run goes on with the words that are left and can
    // still end with status 0.
    if (list.otherLetters + list.wrongLength > 0) {
        const std::size_t skipped = list.otherLetters + list.wrongLength;
        std::cerr << "makedict: skipped " << skipped << (skipped == 1 ? " word: " : " words: ")
                  << list.otherLetters << " with letters outside the " << language << " alphabet, "
                  << list.wrongLength << " shorter than 2 or longer than 25 letters\n";
    }

    // Indexed directly by word length, 0 to 25. BuildWordList has already dropped longer words, so
    // the index stays inside the array; a larger kLongestWord would need a larger array here.
    std::array<std::size_t, 26> counts{};
    for (const std::string& word : list.words)
        ++counts[word.size()];
    // The lengths are checked before the output is touched, so a refused list leaves an existing
    // dictionary as it was. The first length over the limit ends the run, and later ones are not
    // reported.
    for (std::size_t length = 0; length < counts.size(); ++length) {
        if (counts[length] > Tessarix::kMaxWordsOfOneLength) {
            std::cerr << "makedict: " << counts[length] << " words of " << length
                      << " letters; a dictionary file holds at most "
                      << Tessarix::kMaxWordsOfOneLength << " of one length. Nothing written.\n";
            return kRefused;
        }
    }

    // The file's whole contents are built in memory first and handed over in one call, so encoding
    // is finished before the replacement starts.
    if (!Tessarix::ReplaceFileContents(output, Tessarix::EncodeDictionaryFile(list.words))) {
        std::cerr << "makedict: cannot write " << output << "\n";
        return kFileError;
    }
    std::cerr << "makedict: wrote " << list.words.size() << " words to " << output << " ("
              << list.duplicates << " duplicates dropped)\n";
    return kWritten;
}
