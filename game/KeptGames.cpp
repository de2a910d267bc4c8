/*
 * Stores finished games as files whose names carry the time and a hash of the record's text, and
 * finds them again by that hash. KeepGame claims a free name and fills it; NoteReview hashes the
 * record again to find its file and writes the summary beside it, which ParseReviewNote reads
 * back. IsKeptGameName guards both the search and the deletion. Folder and file name are joined as
 * they stand, so `folder` must end with a separator.
 */
#include "game/KeptGames.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "core/FileReplace.h"
#include "game/RecordFile.h"

namespace Tessarix {
namespace {

constexpr std::size_t kStampLength = 15;        // "20261218-082100"
constexpr std::size_t kFingerprintLength = 16;  // hex digits
constexpr int kMostAttempts = 100;              // names tried for games kept in one second

// The cast to unsigned char matters: a negative char would otherwise be sign-extended and flip the
// upper bits of the hash too. The multiplication wraps at 64 bits by design.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Zeros pad the text to 16 digits, so 255 gives 00000000000000ff; the name check reads the
// fingerprint at a fixed place and length.
std::string Hex(std::uint64_t value) {
    char text[kFingerprintLength + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string Stamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[kStampLength + 1];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Empty text fails, so a name ending in a bare "-" is refused. The cast keeps negative chars away
// from the ctype functions, which do not accept them.
bool AllOf(std::string_view text, int (*test)(int)) {
    for (const char c : text) {
        if (!test(static_cast<unsigned char>(c))) return false;
    }
    return !text.empty();
}

int IsLowerHex(int c) {
    return std::isdigit(c) || (c >= 'a' && c <= 'f');
}

// The stem of the kept game holding `fingerprint`, or empty.
std::string FindKept(const std::string& folder, const std::string& fingerprint) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The error code overloads do not throw: a missing or unreadable folder ends the loop and
    // counts as nothing found.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The name check must come first, since compare throws when its start lies past the end of
        // a short name.
        if (IsKeptGameName(name) &&
            name.compare(kStampLength + 1, kFingerprintLength, fingerprint) == 0) {
            // Only the suffix is cut, so an attempt number such as "-2" stays in the stem and the
            // review lands beside the right record.
            return name.substr(0, name.size() - std::string_view(kKeptRecordSuffix).size());
        }
    }
    return {};
}

}  // namespace

// Hashes the same text that KeepGame hashes and writes. If FormatRecord changes its output for a
// game, files kept earlier are no longer found by it.
std::uint64_t RecordFingerprint(const GameRecord& record) {
    return Fnv1a(FormatRecord(record));
}

bool IsKeptGameName(std::string_view name) {
    const std::string_view suffix = kKeptRecordSuffix;
    // The shortest name has 15 + 1 + 16 + 4 = 36 characters; this check keeps the fixed offsets
    // below within the text.
    if (name.size() < kStampLength + 1 + kFingerprintLength + suffix.size() ||
        name.substr(name.size() - suffix.size()) != suffix) {
        return false;
    }
    name.remove_suffix(suffix.size());
    const std::string_view date = name.substr(0, 8);
    const std::string_view time = name.substr(9, 6);
    if (!AllOf(date, [](int c) { return std::isdigit(c); }) || name[8] != '-' ||
        !AllOf(time, [](int c) { return std::isdigit(c); }) || name[kStampLength] != '-' ||
        !AllOf(name.substr(kStampLength + 1, kFingerprintLength), IsLowerHex)) {
        return false;
    }
    // What may follow the fingerprint is "-" and one to three digits, enough for the last attempt,
    // "-100".
    const std::string_view rest = name.substr(kStampLength + 1 + kFingerprintLength);
    return rest.empty() || (rest[0] == '-' && rest.size() <= 4 &&
                            AllOf(rest.substr(1), [](int c) { return std::isdigit(c); }));
}

std::string KeepGame(const std::string& folder, const GameRecord& record, std::time_t when) {
    std::error_code error;
    // The error is not looked at here; if the folder is still missing, the open below fails and
    // gives an empty name.
    std::filesystem::create_directories(folder, error);
    const std::string text = FormatRecord(record);
    const std::string stem = Stamp(when) + "-" + Hex(Fnv1a(text));
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        const std::string name =
            stem + (attempt == 1 ? "" : "-" + std::to_string(attempt)) + kKeptRecordSuffix;
        const std::string path = folder + name;
        // The empty file holds the name; its contents then arrive whole, through a rename.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name is worth another try, with "-2", "-3" and so on; other errors end
            // the attempt.
            if (errno == EEXIST) continue;
            return {};
        }
        ::close(fd);
        if (ReplaceFileContents(path, text)) return name;
        // Takes the empty placeholder away again, so that a failed write leaves no empty record
        // under a valid name.
        std::remove(path.c_str());
        return {};
    }
    return {};
}

bool NoteReview(const std::string& folder, const GameRecord& record, const GameReview& review) {
    const std::string stem = FindKept(folder, Hex(RecordFingerprint(record)));
    if (stem.empty()) return false;
    std::ostringstream out;
    out << kReviewVersionLine << '\n';
    for (int seat = 0; seat < 2; ++seat) {
        const ReviewSummary& summary = review.seats[seat];
        out << "seat " << seat + 1 << " turns " << summary.turns << " best " << summary.bestPlayed
            << " missed " << summary.missed << '\n';
    }
    return ReplaceFileContents(folder + stem + kKeptReviewSuffix, out.str());
}

bool DeleteKeptGame(const std::string& folder, const std::string& name) {
    // A name of this form holds no slash or "..", so the path built from it stays in the folder.
    if (!IsKeptGameName(name)) return false;
    const std::string path = folder + name;
    if (std::remove(path.c_str()) != 0) return false;
    const std::string stem =
        path.substr(0, path.size() - std::string_view(kKeptRecordSuffix).size());
    // The review goes only after its record is gone. Its result is ignored, as an unreviewed game
    // has none.
    std::remove((stem + kKeptReviewSuffix).c_str());
    return true;
}

// Seats are filled as their lines are read, so a throw on a later line can leave one already
// changed. A second line for the same seat replaces the first.
void ParseReviewNote(std::string_view text, ReviewSummary (&seats)[2]) {
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kReviewVersionLine) {
        throw ERecord("no game review");
    }
    bool seen[2] = {false, false};
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string seatWord, turnsWord, bestWord, missedWord;
        int seat = 0;
        ReviewSummary summary;
        fields >> seatWord >> seat >> turnsWord >> summary.turns >> bestWord >>
            summary.bestPlayed >> missedWord >> summary.missed;
        std::string extra;
        // A missing or non-numeric field fails the stream, and a successful read of `extra` means
        // the line is too long. With 12 turns, a best of 5 passes and 13 is refused.
        if (!fields || seatWord != "seat" || turnsWord != "turns" || bestWord != "best" ||
            missedWord != "missed" || (fields >> extra) || seat < 1 || seat > 2 ||
            summary.turns < 0 || summary.bestPlayed < 0 || summary.bestPlayed > summary.turns ||
            summary.missed < 0) {
            throw ERecord("a review line that cannot be read: " + line);
        }
        seats[seat - 1] = summary;
        seen[seat - 1] = true;
    }
    if (!seen[0] || !seen[1]) throw ERecord("a review without both seats");
}

}  // namespace Tessarix
