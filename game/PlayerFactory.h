#pragma once
// Chooses the kind of a seat: SeatKind::Computer gives the computer, anything else (an unknown
// or empty value included) a human. A computer seat gets the dictionary's word index here, at
// the start of the game, rather than in its first turn, read from the cache beside the dictionary
// (english.dic.index) when that was made from the same words, otherwise built and cached there; an
// expert also gets the leave values beside the dictionary (english.dic: english.leaves), or none
// when that file cannot be read. The computer leaves out the context's offensive words, when
// given.

#include <chrono>
#include <memory>
#include <string>

#include "core/Clock.h"
#include "core/Player.h"
#include "core/TurnSignals.h"
#include "settings/SettingKinds.h"

namespace Tessarix {

class Dictionary;
class OffensiveWords;
class ScreenLink;
class TextTable;

// What every seat of one game shares.
struct SeatContext {
    Board& board;
    Dictionary& dictionary;
    const LetterSet& letters;
    int rackSize;
    Level level;
    const TextTable& texts;
    TurnSignals& signals;
    ScreenLink& screen;
    std::chrono::milliseconds computerPause;
    SecondsClock exchangeClock;
    int bagSize = 1;  // LetterSet::TileCounts's choice of pool
    // The words a computer seat never plays; none when null.
    std::shared_ptr<const OffensiveWords> avoided;
};

std::unique_ptr<Player> MakePlayer(const SeatSetting& seat, const std::string& name,
                                   const SeatContext& context);

}  // namespace Tessarix
