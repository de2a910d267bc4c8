/*
 * Plays one computer turn and leaves the outcome in move_ or exchange_, with the rack and score
 * already adjusted. TakeTurn clears the last turn's state, keeps a copy of rack and score, and
 * branches by level: the expert levels and the top-score level turn an option into tiles through
 * ApplyExpertOption, the others run MoveSearch on a rack with borrowed board jokers and use
 * ApplyBestMove. Both ways then pass through KeepOnlyAcceptedMove, which uses the saved copy to
 * undo a refused move. The word index is shared by all searches and replaced when it no longer
 * matches the dictionary.
 */
#include "ai/ComputerPlayer.h"

#include <algorithm>
#include <iostream>
#include <thread>

#include "ai/ExchangeChoice.h"
#include "ai/ExpertSearch.h"
#include "ai/MoveSearch.h"
#include "ai/WordIndex.h"
#include "core/Cp1251.h"

namespace Tessarix {
namespace {

// Puts the cursor back however the turn ends.
class BusyCursor {
public:
    explicit BusyCursor(CursorControl* cursor) : cursor_(cursor) {
        if (cursor_ != nullptr) cursor_->ShowWaitCursor();
    }
    ~BusyCursor() {
        if (cursor_ != nullptr) cursor_->RestoreCursor();
    }
    // A copy would restore the cursor a second time when it is destroyed.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    CursorControl* cursor_;
};

}  // namespace

ComputerPlayer::ComputerPlayer(std::string name, Board& board, Dictionary& dictionary,
                               const LetterSet& letters, int handSize, TurnSignals& signals,
                               ComputerOptions options)
    : Player(std::move(name), board, dictionary, letters, handSize),
      signals_(signals),
      options_(std::move(options)),
      handSize_(handSize),
      index_(options_.index) {
    // Takes the avoided words over from the ready-made index, so that CurrentIndex compares and
    // rebuilds with the same list. The index is read from options_, because the parameter has been
    // moved from by then.
    if (!options_.avoided && index_) options_.avoided = index_->AvoidedWords();
}

ComputerPlayer::~ComputerPlayer() = default;

// The reference holds until index_ is replaced, so take it anew each turn.
const WordIndex& ComputerPlayer::CurrentIndex() {
    if (!index_ || !index_->MadeFrom(dictionary_, letters_, options_.avoided.get())) {
        index_ = WordIndex::For(dictionary_, letters_, options_.avoided);
    }
    return *index_;
}

void ComputerPlayer::TakeTurn(bool firstMove) {
    signals_.moveReady.Set();
    const BusyCursor cursor(options_.cursor);

    move_.clear();
    exchange_.clear();
    swaps_.clear();
    best_ = BestMove{};
    counts_ = CountLetters(rack_, letters_);
    // Saved before PrepareJokerSwaps changes the rack; the judge and the undo both need the rack
    // the turn began with.
    rackBefore_ = rack_;
    scoreBefore_ = score_;

    if (options_.difficult == 4 || options_.difficult == kOneLineExpertLevel ||
        options_.difficult == kTwoPartExpertLevel || options_.difficult == kTopScoreLevel) {
        if (options_.difficult != kTopScoreLevel) {
            TakeExpertTurn(firstMove);
        } else {
            TakeTopScoreTurn(firstMove);
        }
        KeepOnlyAcceptedMove(firstMove);
        if (options_.pause.count() > 0 && !signals_.stopRequested.load()) {
            std::this_thread::sleep_for(options_.pause);
        }
        return;
    }
    const BoardGrid board = board_.Snapshot();
    // Has to come before the search, which is given the changed counts_ and so can plan with the
    // borrowed jokers.
    if (!firstMove) swaps_ = PrepareJokerSwaps(board, rack_, counts_, letters_);
    // Called for its effect: it brings index_ up to date before the search below receives it.
    CurrentIndex();
    SearchSettings settings;
    settings.handSize = handSize_;
    settings.level = options_.difficult;
    settings.stop = &signals_.stopRequested;
    MoveSearch search(board, dictionary_, letters_, counts_, settings, index_);
    best_ = search.Run(firstMove);

    if (signals_.stopRequested.load()) {
        // The result is ignored, but the rack must not keep the search's jokers.
        UndoJokerSwaps(swaps_, board, rack_, letters_);
        best_ = BestMove{};
        return;
    }
    if (best_.score == 0) {
        // The borrowed jokers go back first, so that the exchange is drawn from the tiles really
        // held.
        UndoJokerSwaps(swaps_, board, rack_, letters_);
        exchange_ = ChooseExchange(rack_, letters_.JokerCode(), options_.clock());
    } else {
        // Laying the move removes the swaps it uses from swaps_, so the undo that follows reverses
        // just the unused ones. The other way round, the move would find no swap left for its
        // jokers.
        ApplyBestMove(board);
        UndoJokerSwaps(swaps_, board, rack_, letters_);
        KeepOnlyAcceptedMove(firstMove);
    }
    if (options_.pause.count() > 0) std::this_thread::sleep_for(options_.pause);
}

// Does nothing without a judge, without a move or after a stop request. Otherwise an empty answer
// accepts the move, and a refusal starts a trial of all placements from the highest score down.
void ComputerPlayer::KeepOnlyAcceptedMove(bool firstMove) {
    if (!options_.judge || move_.empty() || signals_.stopRequested.load()) return;
    std::string refusal = options_.judge(move_, rackBefore_, firstMove);
    if (refusal.empty()) return;
    std::cerr << "tessarix: the computer's move " << Cp1251ToUtf8(best_.word) << " was refused ("
              << refusal << "); it plays the best move that is accepted\n";
    // Every placement the search finds, best first; the first one accepted is played.
    struct All : PlacementSink {
        std::vector<Placement> found;
        void Take(const Placement& p) override { found.push_back(p); }
    } all;
    // Sets the turn back to its start, so that each trial begins with the full rack and the old
    // score.
    const auto undo = [this] {
        rack_ = rackBefore_;
        score_ = scoreBefore_;
        move_.clear();
        exchange_.clear();
        best_ = BestMove{};
        counts_ = CountLetters(rack_, letters_);
    };
    undo();
    if (!index_ || index_->Revision() != dictionary_.Revision()) {
        index_ = WordIndex::For(dictionary_, letters_);
    }
    PlacementGenerator(board_.Snapshot(), *index_)
        .Generate(counts_, firstMove, all, &signals_.stopRequested);
    // Placements of equal score keep the order in which the generator found them.
    std::stable_sort(all.found.begin(), all.found.end(),
                     [](const Placement& a, const Placement& b) { return a.score > b.score; });
    for (const Placement& placement : all.found) {
        if (signals_.stopRequested.load()) break;
        ExpertOption option;
        option.kind = ExpertOption::Kind::Move;
        option.placement = placement;
        option.score = placement.score;
        // Trial by doing: the option is really applied, judged, and undone if refused. On
        // acceptance the return leaves it in place.
        ApplyExpertOption(option);
        refusal = options_.judge(move_, rackBefore_, firstMove);
        if (refusal.empty()) return;
        undo();
    }
    // Nothing is accepted: tiles go back to the bag instead.
    exchange_ = ChooseExchange(rack_, letters_.JokerCode(), options_.clock());
}

void ComputerPlayer::ApplyBestMove(const BoardGrid& board) {
    score_ += best_.score;
    const int joker = letters_.JokerCode();
    for (int p = 0; p < static_cast<int>(best_.word.size()); ++p) {
        const int row = best_.direction == Direction::Down ? best_.row + p : best_.row;
        const int column = best_.direction == Direction::Down ? best_.column : best_.column + p;
        // Letters already on the board belong to the word but cost no tile.
        if (board.Cell(row, column) != EmptyCell) continue;
        const int code = letters_.LetterCode(best_.word[p]);
        // A real tile goes before a joker. counts_ drops with each one, so a second E in the word
        // becomes a joker when the rack held a single E.
        if (counts_[code] > 0) {
            --counts_[code];
            TakeFromRack(code);
            move_.push_back({code, row, column});
            continue;
        }
        // A joker: the last swap still open frees a board joker by laying its letter there.
        --counts_[joker];
        if (!swaps_.empty()) {
            const JokerSwap swap = swaps_.back();
            swaps_.pop_back();
            // Taking off the stride turns the joker's cell into the plain letter: a cell of
            // CellStateStride + 5 is covered by tile 5. This tile must stand in move_ before the
            // joker it frees.
            move_.push_back(
                {board.Cell(swap.row, swap.column) - CellStateStride, swap.row, swap.column});
        }
        TakeFromRack(joker);
        // On the board a joker shows its letter plus the stride, while the rack knows it by the
        // joker code alone.
        move_.push_back({code + CellStateStride, row, column});
    }
}

void ComputerPlayer::TakeExpertTurn(bool firstMove) {
    CurrentIndex();
    const BoardGrid board = board_.Snapshot();
    ExpertSettings settings;
    settings.handSize = handSize_;
    settings.pool = options_.pool;
    settings.leaves = options_.leaves.get();
    settings.stop = &signals_.stopRequested;
    // Level 8 switches off two-part moves; level 7 keeps them but goes without crossing moves and
    // the end game search, which level 4 alone has.
    settings.twoParts = options_.difficult != kOneLineExpertLevel;
    settings.crossing = options_.difficult == 4;
    settings.endGame = options_.difficult == 4;
    ExpertSearch search(board, index_, settings);
    const std::vector<ExpertOption> ranked = search.Rank(counts_, firstMove, 1);
    // An empty ranking leaves both move_ and exchange_ empty, so the turn is a pass.
    if (signals_.stopRequested.load() || ranked.empty()) return;
    ApplyExpertOption(ranked.front());
}

void ComputerPlayer::TakeTopScoreTurn(bool firstMove) {
    struct Top : PlacementSink {
        ExpertOption best;
        void Take(const Placement& p) override {
            // Of several placements with the same score, the first one found stays.
            if (p.score <= best.score) return;
            best.kind = ExpertOption::Kind::Move;
            best.placement = p;
            best.score = p.score;
        }
    } top;
    PlacementGenerator(board_.Snapshot(), CurrentIndex())
        .Generate(counts_, firstMove, top, &signals_.stopRequested);
    if (signals_.stopRequested.load()) return;
    if (top.best.kind == ExpertOption::Kind::Move) {
        ApplyExpertOption(top.best);
    } else {
        exchange_ = ChooseExchange(rack_, letters_.JokerCode(), options_.clock());
    }
}

void ComputerPlayer::ApplyExpertOption(const ExpertOption& option) {
    if (option.kind == ExpertOption::Kind::Exchange) {
        for (int code = 0; code < static_cast<int>(option.given.size()); ++code) {
            // given counts tiles per code, while exchange_ lists them singly: a count of 2 for
            // code 3 adds 3 twice.
            for (int n = 0; n < option.given[code]; ++n) {
                TakeFromRack(code);
                exchange_.push_back(code);
            }
        }
        return;
    }
    if (option.kind != ExpertOption::Kind::Move) return;
    const Placement& p = option.placement;
    best_ = {p.row, p.column, option.score, p.direction, p.Word()};
    score_ += option.score;
    // A joker's letter laid on a board joker takes it back: the rack gives the letter, and
    // the joker laid next never enters the rack.
    bool takenBack = false;
    // Say letter 5 goes onto a board joker and the next tile is a joker shown as 7: the rack loses
    // the 5 but no joker. board_ is not changed in this loop, so IsJoker still sees the joker
    // being covered.
    for (const TilePlacement& tile : TilesOf(option, board_.Snapshot(), letters_)) {
        const bool joker = tile.cellValue >= CellStateStride;
        if (!joker || !takenBack) TakeFromRack(joker ? letters_.JokerCode() : tile.cellValue);
        takenBack = !joker && board_.IsJoker(tile.row, tile.column);
        move_.push_back(tile);
    }
}

}  // namespace Tessarix
