/*
 * Turns a recorded turn into what one seat may know of it, and that into a line of text and back.
 * PublicOf does the hiding, FormatPublicTurn writes the line on the host and ParsePublicTurn reads
 * it on the guest. Writer and reader both compare the turn's seat with the viewer to choose
 * between tiles and a bare count, so they must be given the same viewer. A change to the order of
 * the fields has to be made in both.
 */
#include "network/PublicTurn.h"

#include "game/RecordLine.h"
#include "game/TurnMove.h"
#include "network/NetworkErrors.h"

namespace Tessarix::Net {

// The counts are filled in for both seats, the tiles themselves only for the viewer's own turn. If
// seat 1 drew two tiles, viewer 2 gets drawnCount 2 and an empty drawn.
PublicTurn PublicOf(const RecordTurn& turn, int viewer, const std::vector<int>& rack, int bag,
                    bool over) {
    PublicTurn seen;
    seen.seat = turn.seat;
    seen.kind = turn.kind;
    seen.placements = turn.placements;
    seen.words = turn.words;
    seen.givenCount = static_cast<int>(turn.given.size());
    seen.drawnCount = static_cast<int>(turn.drawn.size());
    if (turn.seat == viewer) {
        seen.given = turn.given;
        seen.drawn = turn.drawn;
    }
    seen.score = turn.score;
    seen.totals[0] = turn.totals[0];
    seen.totals[1] = turn.totals[1];
    seen.rack = rack;
    seen.bag = bag;
    seen.over = over;
    return seen;
}

std::string FormatPublicTurn(const PublicTurn& turn, int viewer, const LetterSet& letters) {
    const bool own = turn.seat == viewer;
    std::string text = "seat " + std::to_string(turn.seat);
    if (turn.kind == TurnKind::Move) {
        text += " move";
        for (const RecordPlacement& p : turn.placements)
            text += ' ' + PlacementText(letters, p);
        text += " words" + WordsText(turn.words);
    } else if (turn.kind == TurnKind::Exchange) {
        text += " exchange give " +
                (own ? TilesText(letters, turn.given) : std::to_string(turn.givenCount));
    } else {
        text += " pass";
    }
    text += " score " + std::to_string(turn.score) + " total " + std::to_string(turn.totals[0]) +
            ' ' + std::to_string(turn.totals[1]) + " drew " +
            (own ? TilesText(letters, turn.drawn) : std::to_string(turn.drawnCount)) + " rack " +
            TilesText(letters, turn.rack) + " bag " + std::to_string(turn.bag);
    if (turn.over) text += " over";
    return text;
}

// `hand` is the number of rack slots and bounds the tile counts read for the other seat. The
// reader's errors are thrown as ERecord and leave here as ENetwork.
PublicTurn ParsePublicTurn(std::string_view text, int viewer, int hand, const LetterSet& letters) {
    try {
        LineReader reader(std::string("the turn from the host"), text);
        PublicTurn turn;
        reader.Expect("seat");
        turn.seat = reader.Number(1, 2);
        const bool own = turn.seat == viewer;
        const std::string_view kind = reader.Word();
        if (kind == "move") {
            turn.kind = TurnKind::Move;
            // The number of placements is not written in the line; the word "words" ends them. For
            // "move 7,7=T 7,8=I* words TI=3" the loop runs twice. The end of the text is tested
            // before Peek, so a line cut short leaves the loop too and is left to the checks
            // below.
            while (!reader.AtEnd() && reader.Peek() != "words") {
                if (turn.placements.size() == kMostMoveTiles) reader.Fail("too many tiles");
                turn.placements.push_back(ReadPlacement(reader, reader.Word(), letters));
            }
            if (turn.placements.empty()) reader.Fail("a move lays no tile");
            reader.Expect("words");
            turn.words = ReadWords(reader, "score");
        } else if (kind == "exchange") {
            turn.kind = TurnKind::Exchange;
            reader.Expect("give");
            if (own) {
                turn.given = reader.Tiles(reader.Word(), letters, false);
                turn.givenCount = static_cast<int>(turn.given.size());
            } else {
                turn.givenCount = reader.Number(1, hand);
            }
            // This matters for the viewer's own exchange, whose count comes from the tiles listed;
            // the other seat's number was already read with the range 1 to hand.
            if (turn.givenCount == 0 || turn.givenCount > hand) reader.Fail("gives no tiles back");
        } else if (kind != "pass") {
            // A pass needs no branch of its own, since PublicTurn starts out as TurnKind::Pass.
            reader.Fail("\"" + std::string(kind) + "\" is no kind of turn");
        }
        reader.Expect("score");
        turn.score = reader.Number(0, 1 << 20);
        reader.Expect("total");
        turn.totals[0] = reader.Number(0, 1 << 24);
        turn.totals[1] = reader.Number(0, 1 << 24);
        reader.Expect("drew");
        if (own) {
            turn.drawn = reader.Tiles(reader.Word(), letters, false);
            turn.drawnCount = static_cast<int>(turn.drawn.size());
        } else {
            turn.drawnCount = reader.Number(0, hand);
        }
        reader.Expect("rack");
        turn.rack = reader.Tiles(reader.Word(), letters, true);
        // Empty slots are written too, so the rack keeps its full length: "EERST.." fills a hand
        // of 7.
        if (static_cast<int>(turn.rack.size()) != hand) reader.Fail("a rack of another size");
        reader.Expect("bag");
        turn.bag = reader.Number(0, 1000);
        // The last word is optional, but if anything follows the bag it has to be "over".
        if (!reader.AtEnd()) {
            reader.Expect("over");
            turn.over = true;
        }
        reader.End();
        return turn;
    } catch (const ERecord& e) {
        throw ENetwork(e.Message());
    }
}

}  // namespace Tessarix::Net
