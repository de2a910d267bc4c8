/*
 * Runs the move search on small hand-made boards and checks both the move it returns and the work
 * it did on the way. Search builds the settings, turns the rack into letter counts and returns the
 * best move, while a Recorder passed in as observer collects the board segments, candidates and
 * rack words reported during the run. The Recorder only appends, so its lists keep the order of
 * the reports, and each test starts with a fresh one. The stop test drives the search object
 * directly, because it must ask afterwards whether the run was stopped.
 */
#include "ai/MoveSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TestBoards.h"

namespace Tessarix {
namespace {

using Testing::MakeBoard;
using Testing::MakeDictionary;
using Testing::MakeRack;

// Records what the search looks at.
class Recorder : public SearchObserver {
public:
    void OnSegment(Direction direction, int line, int start, std::string_view pattern) override {
        segments.emplace_back(direction, line, start, std::string(pattern));
        // The flag goes up inside the callback, so the stop always lands at the same point of the
        // scan, without timing or a second thread.
        if (stopAfter > 0 && static_cast<int>(segments.size()) == stopAfter) stop->store(true);
    }
    void OnCandidate(const Candidate& candidate, int, int, int) override {
        words.emplace_back(candidate.word);
    }
    void OnRackWords(const std::vector<Candidate>& list) override {
        for (const Candidate& c : list)
            rackWords.emplace_back(c.word);
    }
    std::vector<std::tuple<Direction, int, int, std::string>> segments;
    std::vector<std::string> words;
    std::vector<std::string> rackWords;
    // Zero leaves the search running to its end; a positive count needs `stop` set first, since
    // the pointer is used without a check.
    int stopAfter = 0;
    std::atomic<bool>* stop = nullptr;
};

BestMove Search(const BoardGrid& board, const Dictionary& dictionary, const std::string& rack,
                bool firstMove, Recorder* recorder, int level = 2,
                const std::atomic<bool>* stop = nullptr) {
    const LetterSet& en = LetterSet::English();
    SearchSettings settings;
    settings.level = level;
    settings.observer = recorder;
    settings.stop = stop;
    MoveSearch search(board, dictionary, en, CountLetters(MakeRack(rack, en), en), settings);
    return search.Run(firstMove);
}

TEST(MoveSearch, SegmentsEndAtHolesAndNeedTwoSquaresAndALetter) {
    // Holes split row 0 into columns 0 to 3 and 5 to 8. Column 2 has the letter A but a hole below
    // it, which leaves a single square and so no segment.
    const BoardGrid board = MakeBoard({"..AB#CD..", "#.#......"}, LetterSet::English());
    Recorder recorder;
    Search(board, MakeDictionary({"ABC"}), "XYZ", false, &recorder);
    using S = std::tuple<Direction, int, int, std::string>;
    // Row 1 has no letter; every column is cut into single squares or has no letter.
    EXPECT_EQ(recorder.segments, (std::vector<S>{{Direction::Across, 0, 0, "--AB"},
                                                 {Direction::Across, 0, 5, "CD--"},
                                                 {Direction::Down, 3, 0, "B-"},
                                                 {Direction::Down, 5, 0, "C-"},
                                                 {Direction::Down, 6, 0, "D-"}}));
}

TEST(MoveSearch, AWordOnTheBoardIsNotProposedAgain) {
    // The S fits at either end of the lower CAT: before it for SCAT, after it for CATS. Only CATS
    // already lies on the board, in row 0.
    const BoardGrid board = MakeBoard({"CATS....", "........", ".CAT...."}, LetterSet::English());
    Recorder recorder;
    Search(board, MakeDictionary({"CAT", "CATS", "SCAT"}), "S", false, &recorder);
    EXPECT_EQ(std::count(recorder.words.begin(), recorder.words.end(), "CATS"), 0);
    EXPECT_GT(std::count(recorder.words.begin(), recorder.words.end(), "SCAT"), 0);
}

TEST(MoveSearch, TheFirstMoveTriesTheLongestWordsFirstThroughEveryStar) {
    const BoardGrid board = MakeBoard({".......", ".......", "......."}, LetterSet::English(),
                                      {".......", "*......", "......."});
    Recorder recorder;
    const BestMove best = Search(board, MakeDictionary({"AT", "GRAIN", "GRANITE", "TRAIN"}),
                                 "AEGINRT", true, &recorder);
    // Longest first; GRAIN and TRAIN, equal in length, stay in dictionary order.
    EXPECT_EQ(recorder.rackWords, (std::vector<std::string>{"GRANITE", "GRAIN", "TRAIN", "AT"}));
    EXPECT_TRUE(recorder.segments.empty());
    // The star is in the leftmost column: across words start on it; three rows leave no room
    // down for anything longer than two letters.
    EXPECT_EQ(best.word, "GRANITE");
    EXPECT_EQ(best.row, 1);
    EXPECT_EQ(best.column, 0);
    EXPECT_EQ(best.direction, Direction::Across);
    // G counts 2 and the other six letters 1 each, 8 in all: the star multiplies nothing here.
    EXPECT_EQ(best.score, 2 + 1 + 1 + 1 + 1 + 1 + 1);
}

TEST(MoveSearch, AStopDuringTheLineScanEndsIt) {
    const BoardGrid board =
        MakeBoard({"A....", ".....", "..B..", ".....", "....C"}, LetterSet::English());
    std::atomic<bool> stop{false};
    Recorder recorder;
    recorder.stop = &stop;
    recorder.stopAfter = 1;
    MoveSearch search(board, MakeDictionary({"AB", "BC"}), LetterSet::English(),
                      CountLetters(MakeRack("ABC", LetterSet::English()), LetterSet::English()),
                      SearchSettings{7, 2, &stop, &recorder});
    search.Run(false);
    EXPECT_TRUE(search.Stopped());
    // Three rows and three columns hold a letter, so an unstopped scan would have more than this
    // one segment to report.
    EXPECT_EQ(recorder.segments.size(), 1u);
}

TEST(MoveSearch, EasyPlaysTheLongestWordNormalALaterHigherScore) {
    // Row 0 offers AE then AEE; row 2, searched later, offers ZE worth 11.
    const BoardGrid board = MakeBoard({"A...", "####", "Z..."}, LetterSet::English());
    // The row of holes cuts each column into single squares, so only across words can be formed.
    const Dictionary dictionary = MakeDictionary({"AE", "AEE", "ZE"});
    EXPECT_EQ(Search(board, dictionary, "EE", false, nullptr, 1).word, "AEE");
    // ZE scores 10 + 1 against 3 for AEE, so here the higher score beats the longer word.
    for (int level : {2, 3}) {
        const BestMove best = Search(board, dictionary, "EE", false, nullptr, level);
        EXPECT_EQ(best.word, "ZE");
        EXPECT_EQ(best.score, 11);
        EXPECT_EQ(best.row, 2);
    }
}

}  // namespace
}  // namespace Tessarix
