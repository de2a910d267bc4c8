#include "ai/ComputerPlayer.h"

#include <thread>

#include "ai/ExchangeChoice.h"
#include "ai/MoveSearch.h"
#include "ai/WordIndex.h"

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
      handSize_(handSize) {}

ComputerPlayer::~ComputerPlayer() = default;

void ComputerPlayer::TakeTurn(bool firstMove) {
    signals_.moveReady.Set();
    const BusyCursor cursor(options_.cursor);

    move_.clear();
    exchange_.clear();
    swaps_.clear();
    best_ = BestMove{};
    counts_ = CountLetters(rack_, letters_);

    const BoardGrid board = board_.Snapshot();
    if (!firstMove) swaps_ = PrepareJokerSwaps(board, rack_, counts_, letters_);
    if (!index_ || index_->Revision() != dictionary_.Revision()) {
        index_ = WordIndex::For(dictionary_, letters_);
    }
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
        UndoJokerSwaps(swaps_, board, rack_, letters_);
        exchange_ = ChooseExchange(rack_, letters_.JokerCode(), options_.clock());
    } else {
        ApplyBestMove(board);
        UndoJokerSwaps(swaps_, board, rack_, letters_);
    }
    if (options_.pause.count() > 0) std::this_thread::sleep_for(options_.pause);
}

void ComputerPlayer::ApplyBestMove(const BoardGrid& board) {
    score_ += best_.score;
    const int joker = letters_.JokerCode();
    for (int p = 0; p < static_cast<int>(best_.word.size()); ++p) {
        const int row = best_.direction == Direction::Down ? best_.row + p : best_.row;
        const int column = best_.direction == Direction::Down ? best_.column : best_.column + p;
        if (board.Cell(row, column) != EmptyCell) continue;
        const int code = letters_.LetterCode(best_.word[p]);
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
            move_.push_back(
                {board.Cell(swap.row, swap.column) - CellStateStride, swap.row, swap.column});
        }
        TakeFromRack(joker);
        move_.push_back({code + CellStateStride, row, column});
    }
}

}  // namespace Tessarix
