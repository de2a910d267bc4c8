#include "shell/GameFileReplay.h"

#include "dictionary/Dictionary.h"
#include "game/RecordReplay.h"
#include "game/RecordRestore.h"
#include "gui/WideText.h"
#include "records/ImportedReplay.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

using GuiPrimitives::Wide;

// The board of another program's game.
constexpr const char* kClassicTable = "Classic.tbl";

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

QString Escaped(const std::string& narrow) {
    return Wide(narrow).toHtmlEscaped();
}

QString Words(const std::vector<RecordWord>& words) {
    QString text;
    for (const RecordWord& word : words) {
        if (!text.isEmpty()) text += ", ";
        text += Escaped(word.text) + QString(" %1").arg(word.points);
    }
    return text;
}

QString Tiles(const std::string& tiles) {
    return Escaped(tiles.empty() ? std::string("-") : tiles);
}

ReplayGame OurRecord(const GameRecord& record, const std::string& folder) {
    ReplayGame game;
    game.letters = &record.Letters();
    for (int seat = 0; seat < 2; ++seat)
        game.names[seat] = Wide(record.settings.seats[seat].name);
    RecordFiles files = LoadRecordFiles(record.settings, folder);
    RecordReplay replay(record, std::move(files.table), *files.dictionary);
    game.frames.push_back({replay.Position().board, {0, 0}, false, {0, 0}, {}});
    while (!replay.AtEnd()) {
        const RecordTurn& turn = record.turns[static_cast<std::size_t>(replay.Position().turn)];
        replay.Step();
        ReplayFrame frame;
        frame.board = replay.Position().board;
        frame.scores[0] = replay.Position().scores[0];
        frame.scores[1] = replay.Position().scores[1];
        QString what = "<b>" + game.names[turn.seat - 1].toHtmlEscaped() + "</b>: ";
        switch (turn.kind) {
            case TurnKind::Move:
                what += Words(turn.words) + " &nbsp;+" + QString::number(turn.score);
                break;
            case TurnKind::Exchange:
                what += TextOf(Text::ExchangedTiles).toHtmlEscaped() +
                        QString::number(turn.given.size());
                break;
            case TurnKind::Pass:
                what += TextOf(Text::Passed).toHtmlEscaped();
                break;
        }
        frame.turn = what;
        game.frames.push_back(std::move(frame));
    }
    return game;
}

QString ImportedTurnText(const ImportedTurn& turn, const ImportedPosition& position,
                         const QString& name) {
    QString what = "<b>" + name.toHtmlEscaped() + "</b>: ";
    switch (turn.kind) {
        case ImportedKind::Move:
            what += Words(position.words) + " &nbsp;+" + QString::number(position.ourScore);
            break;
        case ImportedKind::Exchange:
            what += TextOf(Text::ExchangedTiles).toHtmlEscaped() + QString::number(turn.count);
            break;
        case ImportedKind::Pass:
            what += TextOf(Text::Passed).toHtmlEscaped();
            break;
        case ImportedKind::Withdrawn:
            what += TextOf(Text::ReplayWithdrawn).toHtmlEscaped() + " " +
                    QString::number(position.ourScore);
            break;
        case ImportedKind::Challenge:
            what += TextOf(Text::ReplayChallenge).toHtmlEscaped();
            break;
        case ImportedKind::TimePenalty:
            what += TextOf(Text::ReplayTimePenalty).toHtmlEscaped();
            break;
        case ImportedKind::EndRack:
            what += TextOf(Text::ReplayEndRack).arg(Wide(turn.tiles)).toHtmlEscaped();
            break;
    }
    what += " &nbsp;<i>(" +
            QString("%1%2").arg(turn.fileScore >= 0 ? "+" : "").arg(turn.fileScore) + ")</i>";
    if (!turn.rack.empty()) what += " &nbsp;[" + Tiles(turn.rack) + "]";
    if (!position.unknownWords.empty()) {
        QString words;
        for (const std::string& word : position.unknownWords)
            words += (words.isEmpty() ? "" : ", ") + Wide(word);
        what += "<br><font color=\"#b03a1a\">" +
                TextOf(Text::ReplayUnknownWords).arg(words).toHtmlEscaped() + "</font>";
    }
    if (!position.beyondBag.empty()) {
        what += "<br><font color=\"#b03a1a\">" +
                TextOf(Text::ReplayBeyondBag).arg(Wide(position.beyondBag)).toHtmlEscaped() +
                "</font>";
    }
    for (const std::string& note : turn.notes) {
        what += "<br><i>" + TextOf(Text::ReplayNote).arg(Wide(note)).toHtmlEscaped() + "</i>";
    }
    return what;
}

ReplayGame OtherProgramsGame(const ImportedGame& imported, const std::string& folder) {
    ReplayGame game;
    game.letters = &LettersOf(imported.language);
    game.note = TextOf(Text::ReplayOtherProgram);
    for (int seat = 0; seat < 2; ++seat)
        game.names[seat] = Wide(imported.names[seat]);
    RecordSettings settings;
    settings.language = imported.language;
    settings.table = kClassicTable;
    RecordFiles files = LoadRecordFiles(settings, folder);
    const std::vector<ImportedPosition> positions =
        ReplayImported(imported, std::move(files.table), *files.dictionary);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const ImportedPosition& position = positions[i];
        ReplayFrame frame;
        frame.board = position.board;
        for (int seat = 0; seat < 2; ++seat) {
            frame.scores[seat] = position.ourTotals[seat];
            frame.fileScores[seat] = position.fileTotals[seat];
            frame.fileScoresDiffer |= position.fileTotals[seat] != position.ourTotals[seat];
        }
        if (i > 0) {
            const ImportedTurn& turn = imported.turns[i - 1];
            frame.turn = ImportedTurnText(turn, position, game.names[turn.seat - 1]);
        }
        game.frames.push_back(std::move(frame));
    }
    return game;
}

}  // namespace

ReplayGame BuildReplay(const ImportedGame& game, const std::string& folder) {
    return game.record ? OurRecord(*game.record, folder) : OtherProgramsGame(game, folder);
}

}  // namespace Tessarix
