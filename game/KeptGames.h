#pragma once
// The folder of kept games beside settings.ini: every finished game's record, and beside a
// reviewed one the summary of its review. A kept game's name is the local time it was kept and
// the fingerprint of its record, so that names sort by date and never collide:
//
//   games/20261218-082100-9f86d081884c7d65.rec
//   games/20261218-082100-9f86d081884c7d65.review
//
// The review file, one line per seat (turns reviewed, of them played at the best score, points
// missed):
//
//   Tessarix game review 1
//   seat 1 turns 12 best 5 missed 123
//   seat 2 turns 0 best 0 missed 0

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "game/GameRecord.h"
#include "game/GameReview.h"

namespace Tessarix {

inline constexpr const char* kKeptRecordSuffix = ".rec";
inline constexpr const char* kKeptReviewSuffix = ".review";
inline constexpr const char* kReviewVersionLine = "Tessarix game review 1";

// FNV-1a of the record's text, as the record file holds it.
std::uint64_t RecordFingerprint(const GameRecord& record);

// Writes a finished game into `folder` (created when missing) under a name no other file holds;
// the name, or empty when it could not be written.
std::string KeepGame(const std::string& folder, const GameRecord& record, std::time_t when);

// Notes a review beside the kept game whose record this is; false when no kept game holds it
// or the note could not be written.
bool NoteReview(const std::string& folder, const GameRecord& record, const GameReview& review);

// Removes a kept game (a name as KeepGame gave it) and its review; false when the record could
// not be removed. A name that is not a kept game's is refused.
bool DeleteKeptGame(const std::string& folder, const std::string& name);

// A name of the kind KeepGame gives (no folder, no "..").
bool IsKeptGameName(std::string_view name);

// The review file's summaries; throws ERecord when it is not one.
void ParseReviewNote(std::string_view text, ReviewSummary (&seats)[2]);

}  // namespace Tessarix
