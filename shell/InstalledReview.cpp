#include "shell/InstalledReview.h"

#include <string>

#include "game/GameReview.h"
#include "game/KeptGames.h"
#include "settings/Settings.h"

namespace Tessarix {

ReviewWindow::Maker InstalledReview() {
    // Empty without an installation folder: the review then says that the table is missing.
    const Settings& settings = Settings::Instance();
    const std::string folder = settings.InstallFolder();
    const bool avoidOffensive = settings.AvoidOffensiveWords();
    const std::string kept = settings.KeptGamesFolder();
    return [folder, avoidOffensive, kept](const GameRecord& record, const std::atomic<bool>& stop) {
        std::optional<GameReview> review = ReviewRecordIn(record, folder, &stop, avoidOffensive);
        // A kept game's review counts in its players' statistics.
        if (review && record.finished && !kept.empty()) NoteReview(kept, record, *review);
        return review;
    };
}

}  // namespace Tessarix
