/*
 * Lists a folder once, sorting its entries into kept games and the stems of review notes, then
 * reads the games in descending order of name. Each game becomes either a summary or a note, so
 * one bad record does not stop the rest. Reviews are attached by matching stems.
 */
#include "library/LibraryIndex.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unordered_set>

#include "game/KeptGames.h"
#include "game/RecordFile.h"

namespace Tessarix {
namespace {

constexpr std::size_t kLargestReview = 4096;

// False means the note could not be opened or parsed; the caller then leaves the contents of seats
// unused.
bool ReadReview(const std::string& path, ReviewSummary (&seats)[2]) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string text(kLargestReview, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the buffer to the bytes really read. A longer file is parsed by its first
    // kLargestReview bytes only.
    text.resize(static_cast<std::size_t>(file.gcount()));
    try {
        ParseReviewNote(text, seats);
    } catch (const ERecord&) {
        return false;
    }
    return true;
}

}  // namespace

LibraryIndex ReadLibrary(const std::string& folder) {
    namespace fs = std::filesystem;
    LibraryIndex index;
    const std::string_view reviewSuffix = kKeptReviewSuffix;
    std::vector<std::string> names;
    std::unordered_set<std::string> reviews;  // the stems with a review beside them
    std::error_code error;
    // The error_code forms do not throw: a folder that cannot be opened gives no entries, and a
    // failure midway ends the listing with the names found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (IsKeptGameName(name)) {
            // A pipe or a device would hold the list up for ever (a link to a file is read).
            std::error_code typeError;
            if (!it->is_regular_file(typeError)) {
                index.notes.push_back(name + ": not a file");
                continue;
            }
            names.push_back(std::move(name));
        } else if (name.ends_with(reviewSuffix)) {
            // The directory order is unspecified, so a review may turn up before its game; the
            // stems are kept until the listing is done.
            reviews.insert(name.substr(0, name.size() - reviewSuffix.size()));
        }
    }
    // The name starts with the date.
    std::sort(names.begin(), names.end(), std::greater<>());
    index.games.reserve(names.size());
    const std::size_t suffix = std::string_view(kKeptRecordSuffix).size();
    for (const std::string& name : names) {
        try {
            const GameRecord record = ReadRecordFile(folder + name);
            // Thrown inside the try so that an unfinished game gets its note in the same way as an
            // unreadable one.
            if (!record.finished) throw ERecord("the game was not finished");
            GameSummary summary = SummarizeGame(record, name);
            const std::string stem = name.substr(0, name.size() - suffix);
            ReviewSummary seats[2];
            if (reviews.contains(stem) && ReadReview(folder + stem + kKeptReviewSuffix, seats)) {
                summary.seats[0].review = seats[0];
                summary.seats[1].review = seats[1];
            }
            index.games.push_back(std::move(summary));
        } catch (const ERecord& e) {
            index.notes.push_back(name + ": " + e.Message());
        }
    }
    return index;
}

}  // namespace Tessarix
