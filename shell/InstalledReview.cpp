#include "shell/InstalledReview.h"

#include <string>

#include "game/GameReview.h"
#include "settings/Settings.h"

namespace Tessarix {

ReviewWindow::Maker InstalledReview() {
    // Empty without an installation folder: the review then says that the table is missing.
    const std::string folder = Settings::Instance().InstallFolder();
    const bool avoidOffensive = Settings::Instance().AvoidOffensiveWords();
    return [folder, avoidOffensive](const GameRecord& record, const std::atomic<bool>& stop) {
        return ReviewRecordIn(record, folder, &stop, avoidOffensive);
    };
}

}  // namespace Tessarix
