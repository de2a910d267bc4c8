/*
 * Steps a record to its end and copies the position after each step, beginning with the one before
 * any turn.
 */
#include "library/GameReplay.h"

#include "dictionary/Dictionary.h"
#include "game/RecordRestore.h"

namespace Tessarix {

ReplayedGame ReplayKeptGame(const GameRecord& record, const std::string& folder) {
    ReplayedGame replayed;
    // The result is declared outside the try, so positions gathered before an ERecord survive it.
    try {
        RecordFiles files = LoadRecordFiles(record.settings, folder);
        RecordReplay replay(record, std::move(files.table), *files.dictionary);
        replayed.positions.push_back(replay.Position());
        while (!replay.AtEnd()) {
            replay.Step();
            replayed.positions.push_back(replay.Position());
        }
    } catch (const ERecord& e) {
        replayed.failure = e.Message();
    }
    return replayed;
}

}  // namespace Tessarix
