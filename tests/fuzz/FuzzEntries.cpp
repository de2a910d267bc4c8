/*
 * Runs an input through the real readers of boards, dictionaries, settings and user words and
 * compares the outcome with a simple model built here. For dictionaries the model is the words
 * grouped by length: AddExpected fills it, SortAll orders it, and CheckHolds then compares it with
 * the loaded dictionary. Inputs are written under fixed names into one folder that all calls
 * share, so the calls of one process must follow one another. The first property that fails ends
 * the entry with its text.
 */
#include "fuzz/FuzzEntries.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/BoardTableFile.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/UserWords.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "support/TempDir.h"

namespace Tessarix::Fuzz {
namespace {

// One folder for the whole run: the readers take paths, and making a folder per input would
// cost more than the reading.
const TestSupport::TempDir& Folder() {
    // Made at the first call and kept until the process ends, so the paths stay the same from
    // input to input.
    static const TestSupport::TempDir folder;
    return folder;
}

// Returns the path, so that the call can stand as a reader's argument. The next input uses the
// same name again, so the file must be read before that.
std::string WriteInput(const std::string& name, std::string_view input) {
    Folder().Write(name, std::string(input));
    return Folder().File(name);
}

// This also guards the subscripts into WordsByLength, whose last index is kLongestWord.
bool Storable(std::size_t length) {
    return length >= static_cast<std::size_t>(Dictionary::kShortestWord) &&
           length <= static_cast<std::size_t>(Dictionary::kLongestWord);
}

// Words grouped by length, each group sorted by bytes: what a dictionary must hold.
using WordsByLength = std::array<std::vector<std::string>, Dictionary::kLongestWord + 1>;

// Drops words of other lengths, as the dictionary must, and keeps duplicates: a word given twice
// is expected twice. It only appends, so SortAll has to follow before CheckHolds, whose binary
// search needs sorted groups.
void AddExpected(WordsByLength& words, std::string_view word) {
    if (Storable(word.size())) words[word.size()].emplace_back(word);
}

// std::string compares its characters as unsigned bytes, so bytes above 127 come after the ASCII
// letters, and the buckets must follow the same order.
void SortAll(WordsByLength& words) {
    for (auto& group : words)
        std::sort(group.begin(), group.end());
}

// Words of one length need no separator: AT and BE give ATBE, the form in which Bucket returns
// them.
std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words)
        out += word;
    return out;
}

// Every bucket holds exactly the expected words; every counted word can be enumerated and
// found; probes are found exactly when expected.
std::string CheckHolds(const Dictionary& dictionary, const WordsByLength& expected,
                       const std::vector<std::string>& probes) {
    for (int length = Dictionary::kShortestWord; length <= Dictionary::kLongestWord; ++length) {
        const auto& words = expected[length];
        const std::string at = " (length " + std::to_string(length) + ")";
        if (dictionary.Bucket(length) != Joined(words)) return "bucket differs" + at;
        const int count = dictionary.WordCount(length);
        // The count may be lower than the number of stored words, because a file's header can
        // announce fewer than follow. Only the counted words are enumerated below, while Bucket
        // and Contains must answer for all the stored ones.
        if (count < 0 || static_cast<std::size_t>(count) > words.size()) {
            return "word count beyond the bucket" + at;
        }
        for (int i = 0; i < count; ++i) {
            const std::string_view word = dictionary.WordAt(length, i);
            if (word != words[static_cast<std::size_t>(i)]) return "WordAt differs" + at;
            if (!dictionary.Contains(word)) return "an enumerated word is not found" + at;
        }
        // The index just after the last stored word, whatever the count says: with three words it
        // is 3.
        if (!dictionary.WordAt(length, static_cast<int>(words.size())).empty()) {
            return "WordAt past the bucket is not empty" + at;
        }
    }
    for (const std::string& probe : probes) {
        // The length is tested first, so that the subscript after it is used only for a length the
        // array has.
        const bool stored =
            Storable(probe.size()) &&
            std::binary_search(expected[probe.size()].begin(), expected[probe.size()].end(), probe);
        if (dictionary.Contains(probe) != stored) return "Contains is wrong for a probe";
    }
    if (dictionary.Contains("") || dictionary.WordCount(1) != 0 || dictionary.WordCount(26) != 0) {
        return "a length outside 2 to 25 answers";
    }
    return {};
}

// Pieces of the input and near-misses of stored words, to look up.
std::vector<std::string> Probes(std::string_view input, const WordsByLength& words) {
    std::vector<std::string> probes;
    // An input of 30 bytes gives pieces from 0, 10 and 15, each 1 to 8 bytes long. The bound on
    // the length keeps a piece inside the input, so an empty input gives none.
    for (const std::size_t at : {std::size_t{0}, input.size() / 3, input.size() / 2}) {
        for (std::size_t length = 1; length <= 8 && at + length <= input.size(); ++length) {
            probes.emplace_back(input.substr(at, length));
        }
    }
    for (const auto& group : words) {
        // An empty group has no front, middle or back to take.
        if (group.empty()) continue;
        for (const std::string& word : {group.front(), group[group.size() / 2], group.back()}) {
            probes.push_back(word);
            std::string after = word;
            // Only the last byte moves by one: CAT gives CAU here and CAS below. Such a neighbour
            // may be a stored word itself, so CheckHolds looks it up in the model and does not
            // take it for missing.
            after.back() = static_cast<char>(after.back() + 1);
            probes.push_back(after);
            std::string before = word;
            before.back() = static_cast<char>(before.back() - 1);
            probes.push_back(before);
        }
    }
    return probes;
}

// Adding a word keeps every bucket sorted and finds the word.
std::string CheckAddWord(Dictionary& dictionary, WordsByLength& expected, std::string word) {
    if (!Storable(word.size())) return {};
    // Taken from the dictionary and not from the model, since the two can differ: with a count of
    // 1 and three stored words, the count must become 2 while the bucket grows to four.
    const int before = dictionary.WordCount(static_cast<int>(word.size()));
    dictionary.AddWord(word);
    auto& group = expected[word.size()];
    // The place after any equal words keeps the group sorted without another sort, and a duplicate
    // becomes an entry of its own.
    group.insert(std::upper_bound(group.begin(), group.end(), word), word);
    if (dictionary.WordCount(static_cast<int>(word.size())) != before + 1) {
        return "AddWord did not count the word";
    }
    return CheckHolds(dictionary, expected, {word});
}

std::string SquareDigits(const BoardGrid& grid) {
    std::string text = std::to_string(grid.Rows()) + "\n" + std::to_string(grid.Columns()) + "\n";
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            text += static_cast<char>('0' + grid.Premium(row, column));
        }
        text += '\n';
    }
    return text;
}

// What settings.ini holds of a text value: the text up to its first line break.
std::string Writable(const std::string& text) {
    // Without a line break the search gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

// The settings as they must come back after saving. The argument is a copy, so the caller's values
// stay whole. Seats and language are read again from the shortened text, so that what they derive
// from it follows; the numbers need no change.
GameSettings WritableValues(GameSettings s) {
    for (std::string* text : {&s.firstPlayerName, &s.secondPlayerName, &s.table}) {
        *text = Writable(*text);
    }
    s.firstPlayer = SeatSetting::Read(Writable(s.firstPlayer.Text()));
    s.secondPlayer = SeatSetting::Read(Writable(s.secondPlayer.Text()));
    s.language = LanguageSetting::Read(Writable(s.language.Text()));
    return s;
}

}  // namespace

std::string BoardTable(std::string_view input) {
    BoardGrid grid;
    try {
        grid = ReadBoardTable(WriteInput("board.tbl", input));
    } catch (const EMapFile& e) {
        // A refusal is a proper answer to a bad table as long as it carries this code and a text.
        if (e.Code() != -301 || e.Message().empty()) return "EMapFile without code or message";
        return {};
    }
    if (grid.Rows() < 1 || grid.Rows() > static_cast<unsigned>(kMaxBoardSide) ||
        grid.Columns() < 1 || grid.Columns() > static_cast<unsigned>(kMaxBoardSide)) {
        return "board size out of range";
    }
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            const int premium = grid.Premium(row, column);
            if (premium < static_cast<int>(PremiumKind::NoSquare) ||
                premium > static_cast<int>(PremiumKind::Start)) {
                return "premium kind out of range";
            }
            if (!grid.IsEmpty(row, column)) return "a square is not empty";
        }
    }
    // The same board written plainly reads back the same.
    if (ReadBoardTable(WriteInput("plain.tbl", SquareDigits(grid))) != grid) {
        return "the board written plainly reads back differently";
    }
    return {};
}

std::string DictionaryFile(std::string_view input) {
    const DictionaryFileContents decoded = DecodeDictionaryFile(input);
    for (int length = 0; length < static_cast<int>(decoded.counts.size()); ++length) {
        // The header has two bytes for each length, low byte first, beginning with length 2. The
        // count of length 3 is in bytes 2 and 3, and the values 5 and 1 there mean 5 + 256 = 261.
        // For lengths 0 and 1 this offset wraps round to a huge number, so inHeader tests the
        // length before using it.
        const std::size_t at = static_cast<std::size_t>(length - 2) * 2;
        // A header cut short counts as 0 where both bytes are not there: with 5 bytes of input,
        // length 4 would need bytes 4 and 5.
        const bool inHeader = length >= 2 && at + 2 <= input.size();
        const unsigned expected =
            inHeader ? static_cast<unsigned char>(input[at]) |
                           static_cast<unsigned>(static_cast<unsigned char>(input[at + 1])) << 8
                     : 0U;
        if (decoded.counts[length] != expected) return "a header count is misread";
    }
    WordsByLength expected;
    for (const std::string& line : decoded.words) {
        if (line.find('\n') != std::string::npos) return "a decoded line holds a line feed";
        AddExpected(expected, line);
    }
    SortAll(expected);

    Dictionary dictionary;
    dictionary.Load(WriteInput("words.dic", input));
    for (int length = Dictionary::kShortestWord; length <= Dictionary::kLongestWord; ++length) {
        const auto stored = static_cast<int>(expected[length].size());
        // The smaller number wins: a header count of 5 with three words gives 3, and a count of 2
        // with three words gives 2.
        if (dictionary.WordCount(length) != std::min<int>(decoded.counts[length], stored)) {
            return "WordCount is neither the header's count nor the bucket's";
        }
    }
    if (std::string error = CheckHolds(dictionary, expected, Probes(input, expected));
        !error.empty()) {
        return error;
    }

    // The stored words written out by the encoder decode to the same words.
    std::vector<std::string> all;
    bool encodable = true;
    for (const auto& group : expected) {
        // One group above the encoder's limit rules out the round trip for the whole input.
        encodable = encodable && group.size() <= kMaxWordsOfOneLength;
        // Shorter words come first and each group is sorted; the decoded list must have this very
        // order.
        all.insert(all.end(), group.begin(), group.end());
    }
    if (encodable) {
        const DictionaryFileContents again = DecodeDictionaryFile(EncodeDictionaryFile(all));
        if (again.words != all) return "encoded words decode differently";
        for (std::size_t length = 2; length < again.counts.size(); ++length) {
            if (again.counts[length] != expected[length].size()) return "encoded counts differ";
        }
    }

    // The first storable line is added once more, which tries a duplicate, and QI is used when
    // there is none. This comes last because it changes both the dictionary and the model.
    const auto storable =
        std::find_if(decoded.words.begin(), decoded.words.end(),
                     [](const std::string& line) { return Storable(line.size()); });
    return CheckAddWord(dictionary, expected,
                        storable == decoded.words.end() ? std::string("QI") : *storable);
}

std::string SettingsFile(std::string_view input) {
    const std::string text(input);
    const std::string path = WriteInput("settings.ini", input);
    const SettingsMap parsed = ParseSettings(text);
    if (ReadSettingsFile(path) != parsed) return "the file and the text parse differently";
    for (const auto& [key, value] : parsed) {
        if (key.find('\n') != std::string::npos || value.find('\n') != std::string::npos) {
            return "a key or value holds a line feed";
        }
        if (!key.empty() && key.front() == ';') return "a comment was read as a key";
        if (key.size() + value.size() >= 1024) return "a line over 1023 characters was read";
    }

    // Settings looks for settings.ini in this folder, so the input has to be written before
    // settings is made.
    const InstallRegistry registry{true, Folder().Path().string()};
    Settings settings(registry);
    const GameSettings active = settings.Active();
    if (settings.Pending() != active) return "the pending copy differs from the active one";

    // Each text key holds the file's value, or its own default when the file lacks it.
    const auto valueOf = [&](const char* name) {
        const auto found = parsed.find(name);
        if (found != parsed.end()) return found->second;
        const auto key =
            std::find_if(kSettingKeys.begin(), kSettingKeys.end(),
                         [&](const SettingKey& k) { return k.name == std::string_view(name); });
        // Every name asked for must be in kSettingKeys, because the search result is used without
        // a test.
        return std::string(key->defaultText);
    };
    if (active.firstPlayer.Text() != valueOf("FirstPlayer") ||
        active.firstPlayerName != valueOf("FirstPlayerName") ||
        active.secondPlayer.Text() != valueOf("SecondPlayer") ||
        active.secondPlayerName != valueOf("SecondPlayerName") ||
        active.language.Text() != valueOf("Language") || active.table != valueOf("Table") ||
        settings.InterfaceLanguage().Text() != valueOf("InterfaceLanguage")) {
        return "a text value is neither the file's nor, when missing, its default";
    }
    if (active.bagSize < 0 || active.bagSize >= LetterSet::kPoolSizes) {
        return "bag size out of range";
    }
    if (active.rackSize < 2 || active.rackSize > 7) {
        return "rack size out of range";
    }
    const bool russian = active.language == LanguageKind::Russian;
    // Addresses are compared, so Letters must return the shared alphabet itself and not an equal
    // copy. Any language other than Russian goes with the English data.
    if (&settings.Letters() != (russian ? &LetterSet::Russian() : &LetterSet::English()) ||
        settings.DictionaryPath() !=
            settings.InstallFolder() + (russian ? "russian.dic" : "english.dic") ||
        settings.UserWordsFileName() != (russian ? "russian.cus" : "english.cus")) {
        return "the language data do not follow the language";
    }
    // Codes count from 0 up to the joker's, so a joker code of 26 needs 27 counts.
    if (settings.TileCounts().size() != static_cast<std::size_t>(settings.JokerCode() + 1)) {
        return "the tile counts do not match the alphabet";
    }

    // What was loaded is saved and loaded again unchanged, as far as the format can hold it.
    settings.SaveSettings();
    // Made after SaveSettings, so that it reads the saved file. A value can still hold a lone \r,
    // as only line feeds were ruled out above; a\rb comes back as a, hence the comparison with
    // WritableValues.
    const Settings again(registry);
    if (again.Active() != WritableValues(active)) return "saved values read back differently";
    if (again.InterfaceLanguage().Text() != Writable(settings.InterfaceLanguage().Text())) {
        return "the saved interface language reads back differently";
    }
    return {};
}

std::string UserWords(std::string_view input) {
    // AB\nCAT\n gives the word AB and the list CAT\n. Without a line feed the whole input is the
    // word and the list is empty.
    const std::size_t firstEnd = input.find('\n');
    const std::string_view word = input.substr(0, firstEnd);
    const std::string old(firstEnd == std::string_view::npos ? std::string_view()
                                                             : input.substr(firstEnd + 1));

    static const std::string kGeneralWords[] = {"AT", "BAT", "CAT", "DOG"};
    // Written once in a process, since these words are the same for every input.
    static const std::string general = WriteInput(
        "general.dic", EncodeDictionaryFile({std::begin(kGeneralWords), std::end(kGeneralWords)}));

    // The lines of the list: "\n", "\r\n" and "\r" each end one; empty and over-long lines are
    // no words.
    std::vector<std::string> lines;
    std::string line;
    // The loop goes one step past the end, so that a last line without a break is stored too.
    for (std::size_t at = 0; at <= old.size(); ++at) {
        if (at < old.size() && old[at] != '\r' && old[at] != '\n') {
            line += old[at];
            continue;
        }
        // A one-letter line is kept here because ReadUserWords must return it; AddExpected leaves
        // it out of the dictionary's model.
        if (!line.empty() && line.size() <= kLongestUserLine) lines.push_back(line);
        line.clear();
        if (at + 1 < old.size() && old[at] == '\r' && old[at + 1] == '\n') ++at;
    }
    WordsByLength expected;
    for (const std::string& generalWord : kGeneralWords)
        AddExpected(expected, generalWord);
    for (const std::string& word : lines)
        AddExpected(expected, word);
    SortAll(expected);

    const std::string path = WriteInput("user.cus", old);
    Dictionary dictionary;
    dictionary.Load(general);
    // Merged into the words already loaded, duplicates included: a list holding only CAT makes the
    // bucket of length 3 BATCATCATDOG.
    LoadUserWords(dictionary, path);
    if (std::string error = CheckHolds(dictionary, expected, Probes(old, expected));
        !error.empty()) {
        return "merging: " + error;
    }

    // The dictionary editor's way: the list read, sorted, a word put in at its place and the
    // whole list written again. Every word read is written back.
    std::vector<std::string> edited = ReadUserWords(path);
    if (edited != lines) return "the list reads other words than its lines";
    std::sort(edited.begin(), edited.end());
    // A word that is empty, too long or broken by a line end would not read back as one line, so
    // it is not put in.
    if (!word.empty() && word.size() <= kLongestUserLine &&
        word.find_first_of("\r\n") == std::string_view::npos) {
        const std::string added(word);
        edited.insert(std::upper_bound(edited.begin(), edited.end(), added), added);
    }
    const std::string editedPath = Folder().File("edited.cus");
    if (!WriteUserWords(editedPath, edited)) return "the edited list could not be written";
    if (ReadUserWords(editedPath) != edited) return "the edited list reads back differently";

    // Called even for a word that cannot be appended; the file must then stay byte for byte as it
    // was.
    AppendUserWord(path, word);
    const bool appendable = !word.empty() && word.find_first_of("\r\n") == std::string::npos;
    std::string after = old;
    if (appendable) {
        // An unfinished last line is ended first, or the two words would run together: CAT with
        // DOG appended must be CAT\nDOG\n.
        if (!after.empty() && after.back() != '\n') after += '\n';
        after.append(word);
        after += '\n';
    }
    if (Folder().Read("user.cus") != after) return "appending changed the file wrongly";
    if (!appendable) return {};

    // A fresh dictionary, since the one above was loaded before the word was appended.
    Dictionary next;
    next.Load(general);
    LoadUserWords(next, path);
    AddExpected(expected, word);
    SortAll(expected);
    if (std::string error = CheckHolds(next, expected, {std::string(word)}); !error.empty()) {
        return "after appending: " + error;
    }
    return {};
}

}  // namespace Tessarix::Fuzz
