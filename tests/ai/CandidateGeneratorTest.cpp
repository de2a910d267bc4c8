#include "ai/CandidateGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ReferenceTurn.h"
#include "TestBoards.h"
#include "ai/LetterCounts.h"
#include "ai/WordIndex.h"

namespace Tessarix {
namespace {

using Testing::MakeDictionary;
using Testing::MakeRack;
using Listed = std::vector<std::pair<unsigned, std::string>>;

Listed Generate(const std::vector<std::string>& words, const std::string& rack,
                const std::string& pattern, const BoardWordList& onBoard = {}) {
    const LetterSet& en = LetterSet::English();
    const Dictionary dictionary = MakeDictionary(words);
    const auto index = WordIndex::For(dictionary, en);
    CandidateGenerator generator(*index, dictionary, CountLetters(MakeRack(rack, en), en), onBoard,
                                 ~0u);
    std::vector<Candidate> candidates;
    generator.GenerateCandidates(pattern, candidates);
    Listed listed;
    for (const Candidate& c : candidates)
        listed.emplace_back(c.offset, std::string(c.word));
    return listed;
}

TEST(CandidateGenerator, AWordMayEndInAGroupThatEndsTheSegment) {
    // --CAT: a five-letter word ending in CAT starts on the first square; CATS runs off.
    EXPECT_EQ(Generate({"ABCAT", "BOBCAT", "CATS", "SCAT", "XCATX"}, "ABSX", "--CAT"),
              (Listed{{1, "SCAT"}, {0, "ABCAT"}}));
}

TEST(CandidateGenerator, AWordKeepsOneEmptySquareFromTheGroupBeforeIt) {
    // CAT---DOG: behind CAT, across the gap into DOG, or ending in DOG two squares after CAT,
    // never directly behind it.
    EXPECT_EQ(
        Generate({"CATS", "CATSUP", "CATXYZDOG", "XDOG", "YXDOG", "ZYXDOG"}, "SUPXYZ", "CAT---DOG"),
        (Listed{{0, "CATS"}, {0, "CATXYZDOG"}, {5, "XDOG"}, {4, "YXDOG"}}));
}

TEST(CandidateGenerator, AWordRunningIntoTheNextGroupMustHoldIt) {
    // CATSUP would end on the square before DOG, CATXYZDOT does not hold DOG.
    EXPECT_EQ(Generate({"CATSUPS", "CATXYZDOT"}, "SUPXYZT", "CAT---DOG"), Listed{});
}

TEST(CandidateGenerator, AWordRunsOverSeveralGroupsFromTheFirstOneOnly) {
    EXPECT_EQ(Generate({"AXBY"}, "XY", "A-B---E"), (Listed{{0, "AXBY"}}));
    EXPECT_EQ(Generate({"XAYBZ"}, "XYZ", "-A-B-"), (Listed{{0, "XAYBZ"}}));
}

TEST(CandidateGenerator, OrderIsGroupsThenLengthsThenDictionaryThenOccurrences) {
    // Two occurrences of A in ABA: from the left, so the placement starting on the group
    // comes before the one ending on it.
    EXPECT_EQ(Generate({"ABA", "BA", "AB", "BAB"}, "ABB", "---A---"),
              (Listed{{3, "AB"}, {2, "BA"}, {3, "ABA"}, {1, "ABA"}, {2, "BAB"}}));
}

TEST(CandidateGenerator, TheRackMustCoverTheLettersAroundTheGroups) {
    EXPECT_EQ(Generate({"CATS", "SCAT", "SCATS"}, "S", "-CAT-"),
              (Listed{{1, "CATS"}, {0, "SCAT"}}));
    // A joker stands for any one missing letter.
    EXPECT_EQ(Generate({"CATS", "SCAT", "SCATS"}, "*S", "-CAT-"),
              (Listed{{1, "CATS"}, {0, "SCAT"}, {0, "SCATS"}}));
}

TEST(CandidateGenerator, WordsOnTheBoardAndTwinsAreHandledByDictionaryEntry) {
    BoardWordList onBoard;
    onBoard.Add("SCAT");
    // SCAT lies on the board already; CATS is stored twice and listed once per entry.
    EXPECT_EQ(Generate({"CATS", "SCAT", "CATS"}, "S", "-CAT-", onBoard),
              (Listed{{1, "CATS"}, {1, "CATS"}}));
}

TEST(CandidateGenerator, GroupsShowingNoLetterMatchNothing) {
    EXPECT_EQ(Generate({"A*", "AB"}, "AB", "-*-"), Listed{});
}

// The reference search's own check of the rack (the product's generator counts as it goes).
TEST(RackCovers, JokersStandInForMissingLetters) {
    using Reference::RackCovers;
    const LetterSet& en = LetterSet::English();
    const LetterCounts counts = CountLetters(MakeRack("AB*", en), en);
    EXPECT_TRUE(RackCovers(counts, "ABZ", en));
    EXPECT_FALSE(RackCovers(counts, "ABZZ", en));
    EXPECT_TRUE(RackCovers(counts, "A*", en));
    EXPECT_FALSE(RackCovers(counts, "A-", en));
}

}  // namespace
}  // namespace Tessarix
