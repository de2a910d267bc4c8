#pragma once
// A recorded game brought back from its file: the record replayed against the installation
// folder's table file and dictionary (with the player's own words), up to a chosen turn. Used
// when the program starts again after a game was left unfinished, and by tessarix-replay.

#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "core/BoardGrid.h"
#include "game/GameRecord.h"
#include "game/Match.h"
#include "game/RecordReplay.h"

namespace Tessarix {

class Dictionary;

// The file name of the last game's record in the installation folder.
inline constexpr const char* kRecordFileName = "lastgame.rec";

struct RestoredGame {
    RestoredGame();
    ~RestoredGame();
    RestoredGame(RestoredGame&&) noexcept;
    RestoredGame& operator=(RestoredGame&&) noexcept;

    GameRecord record;
    std::unique_ptr<Dictionary> dictionary;
    ReplayPosition position;
    std::unique_ptr<TileBag> bag;
};

// The record's table file, all empty, and its dictionary with the player's own words, from
// `folder` (ending with "/"). Throws ERecord when either cannot be read.
struct RecordFiles {
    BoardGrid table;
    std::unique_ptr<Dictionary> dictionary;
};
RecordFiles LoadRecordFiles(const RecordSettings& settings, const std::string& folder);

// Replays `record` to `turn` (every turn when negative or beyond it) with the files of
// `folder` (ending with "/"). Throws ERecord for anything that stops it, the table file and the
// dictionary included.
RestoredGame RestoreRecord(GameRecord record, const std::string& folder, int turn = -1);

// A record brought back as the game that goes on: the match after its last turn (its record the
// one given, notes and all) and the dictionary it plays with, which must outlive it. Throws
// ERecord as RestoreRecord does; the rules' messages in it are English.
struct RestoredMatch {
    RestoredMatch();
    ~RestoredMatch();
    RestoredMatch(RestoredMatch&&) noexcept;
    RestoredMatch& operator=(RestoredMatch&&) noexcept;

    std::unique_ptr<Dictionary> dictionary;
    std::optional<Match> match;
};
RestoredMatch RestoreMatch(const GameRecord& record, const std::string& folder);

// Sets a record that cannot be restored aside as PATH.bad (replacing an older one), so that
// the next start does not try it again. When that fails the record stays as it is (it may be
// the only copy of a game a later program can restore) and `error` holds the reason.
bool SetRecordAside(const std::string& path, std::error_code& error);

}  // namespace Tessarix
