#include "shell/OpenGameCommand.h"

#include <QDir>
#include <QFile>

#include "ai/WordIndex.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "game/RecordRestore.h"
#include "gui/FileChooser.h"
#include "gui/MessageBoxService.h"
#include "gui/WideText.h"
#include "records/GcgReader.h"
#include "records/ImportedReview.h"
#include "screen/ReplayWindow.h"
#include "screen/ReviewWindow.h"
#include "screen/TileHooks.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "shell/GameFileReplay.h"
#include "shell/InterfaceText.h"
#include "shell/MainWindow.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

// The board of another program's game.
constexpr const char* kClassicTable = "Classic.tbl";

// What the review window is given for another program's game: its players, both reviewed, and
// a turn per line of the file, so that two games are told apart.
GameRecord ReviewedRecord(const ImportedGame& game) {
    GameRecord record;
    record.settings.language = game.language;
    record.settings.table = kClassicTable;
    for (int seat = 0; seat < 2; ++seat)
        record.settings.seats[seat] = {SeatKind::Human, 2, game.names[seat]};
    for (const ImportedTurn& turn : game.turns) {
        RecordTurn kept;
        kept.seat = turn.seat;
        kept.score = turn.fileScore;
        kept.totals[turn.seat - 1] = turn.fileTotal;
        record.turns.push_back(std::move(kept));
    }
    return record;
}

// Works the review of another program's game out with the installation folder's files.
ReviewWindow::Maker ImportedReviewMaker(ImportedGame game) {
    const std::string folder = Settings::Instance().InstallFolder();
    return [folder, game = std::move(game)](const GameRecord& record,
                                            const std::atomic<bool>& stop) {
        RecordFiles files = LoadRecordFiles(record.settings, folder);
        const Dictionary& dictionary = *files.dictionary;
        const std::vector<ImportedPosition> positions =
            ReplayImported(game, std::move(files.table), dictionary);
        const std::shared_ptr<const WordIndex> index =
            WordIndex::Cached(dictionary, LettersOf(game.language), dictionary.Path() + ".index");
        return ReviewImported(game, positions, index, &stop);
    };
}

}  // namespace

void OpenGameCommand::Execute() {
    hooks_.EndTileMove();
    FileChoice choice;
    choice.title = InterfaceText(Text::GcgOpenTitle);
    choice.filter = InterfaceText(Text::GcgFileFilter);
    choice.suggested = QDir::homePath();
    const QString path = ChooseFile(mainWindow_.GetHandle(), choice);
    if (!path.isEmpty()) OpenFile(path);
}

bool OpenGameCommand::OpenFile(const QString& path) {
    ReplayGame game;
    ImportedGame imported;
    try {
        imported = ReadGcgFile(QFile::encodeName(path).toStdString());
        game = BuildReplay(imported, Settings::Instance().InstallFolder());
    } catch (const Exception& error) {
        mainWindow_.ShowMessage(InterfaceText(Text::GcgCannotRead).arg(path, Wide(error.Message())),
                                InterfaceText(Text::GcgOpenTitle), BoxOk | BoxIconWarning);
        return false;
    }
    // A game of ours is reviewed as a kept game is (the replay window's own action); another
    // program's game by its own review.
    std::function<void(std::function<void()>)> review;
    if (!imported.record) {
        review = [this, imported](std::function<void()> back) {
            review_.OpenReview(ReviewedRecord(imported), ImportedReviewMaker(imported),
                               std::move(back));
        };
    }
    replay_.OpenReplay(std::move(game), {}, std::move(review));
    return true;
}

}  // namespace Tessarix
