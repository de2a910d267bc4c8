/*
 * Loads the table and dictionary a record names, replays the record against them and returns what
 * the replay leaves. RestoreRecord can stop at a chosen turn and yields position and bag;
 * RestoreMatch plays every turn and yields the match. Both store the dictionary in the result
 * before replaying, because the replay refers to it there.
 */
#include "game/RecordRestore.h"

#include <cerrno>
#include <cstdio>

#include "core/BoardTableFile.h"
#include "dictionary/Dictionary.h"
#include "dictionary/UserWords.h"

namespace Tessarix {

RestoredGame::RestoredGame() = default;
RestoredGame::~RestoredGame() = default;
RestoredGame::RestoredGame(RestoredGame&&) noexcept = default;
RestoredGame& RestoredGame::operator=(RestoredGame&&) noexcept = default;

RestoredMatch::RestoredMatch() = default;
// match is declared after dictionary and so destroyed first, while its dictionary still exists.
RestoredMatch::~RestoredMatch() = default;
RestoredMatch::RestoredMatch(RestoredMatch&&) noexcept = default;
RestoredMatch& RestoredMatch::operator=(RestoredMatch&&) noexcept = default;

RecordFiles LoadRecordFiles(const RecordSettings& settings, const std::string& folder) {
    RecordFiles files;
    try {
        files.table = ReadBoardTable(folder + settings.table);
        files.dictionary = std::make_unique<Dictionary>();
        files.dictionary->Load(folder + settings.language + ".dic");
    } catch (const ERecord&) {
        throw;
    } catch (const Exception& e) {
        throw ERecord(e.Message());
    }
    LoadUserWords(*files.dictionary, folder + settings.language + ".cus");
    return files;
}

RestoredGame RestoreRecord(GameRecord record, const std::string& folder, int turn) {
    RestoredGame restored;
    // Moved in first, since the replay keeps a reference to the record it is given.
    restored.record = std::move(record);
    RecordFiles files = LoadRecordFiles(restored.record.settings, folder);
    restored.dictionary = std::move(files.dictionary);

    RecordReplay replay(restored.record, std::move(files.table), *restored.dictionary);
    replay.PlayTo(turn < 0 ? static_cast<int>(restored.record.turns.size()) : turn);
    restored.position = replay.Position();
    // Checked only with every turn played: a stop at turn 5 of 12 may well leave the game open.
    if (replay.AtEnd() && restored.record.finished && !restored.position.over) {
        throw ERecord("the record ends before the game has ended");
    }
    restored.bag = replay.TakeBag();
    return restored;
}

RestoredMatch RestoreMatch(const GameRecord& record, const std::string& folder) {
    RestoredMatch restored;
    RecordFiles files = LoadRecordFiles(record.settings, folder);
    // Returning the result moves the pointer, not the Dictionary, so the match can go on using the
    // same object.
    restored.dictionary = std::move(files.dictionary);
    RecordReplay replay(record, std::move(files.table), *restored.dictionary);
    replay.PlayTo(static_cast<int>(record.turns.size()));
    if (record.finished && !replay.Position().over) {
        throw ERecord("the record ends before the game has ended");
    }
    restored.match.emplace(replay.TakeMatch());
    return restored;
}

bool SetRecordAside(const std::string& path, std::error_code& error) {
    error.clear();
    if (std::rename(path.c_str(), (path + ".bad").c_str()) == 0) return true;
    // errno is read at once, before another call can overwrite it.
    error = std::error_code(errno, std::generic_category());
    return false;
}

}  // namespace Tessarix
