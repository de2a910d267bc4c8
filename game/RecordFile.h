#pragma once
// The game record as a file: UTF-8 text, a version line, the settings, the seed and the deal,
// then one line per turn, and "finished" once the game has ended. Rows and columns count from
// 0; "*" is a joker, "." an empty rack slot, "-" nothing drawn.
//
//   Tessarix game record 1
//   language english
//   table Classic.tbl
//   bag 1
//   hand 7
//   seat 1 human 2 Ann
//   seat 2 computer 3 2.computer
//   seed 1734480000
//   deal 1 EEIRST*
//   deal 2 ACDLNOU
//   turn 1 seat 1 move rack EEIRST* place 7,7=T 7,8=I 7,9=E* words TIE=6 score 6 total 6 0 drew AB
//   turn 2 seat 2 exchange rack ACDLNOU give QX score 0 total 6 0 drew QF
//   turn 3 seat 1 pass rack ABEIRS. score 0 total 6 0 drew -
//   turn 4 seat 2 move rack ... place 7,9=E! 8,9=N ... (E laid on the board joker takes it back)
//   takeback after 3 seat 1 undid 2
//   order 1 TSEIR*B
//   finished
//
// Two lines are written only when there is something to say: "hints H1 H2" after the deal (the
// hints each seat asked for), and "takeback after N seat S undid K" after turn N, when seat S's
// player took back the K turns that followed it. "order S TILES" after the turns gives seat S's
// rack in the order its player left it on the screen; records written before it was kept have
// none, and their racks are shown in the game's own order.
//
// A seat's line gives its kind, its computer's level (1 to 4, or 9: the measuring seat that
// always takes the highest score) and its name, the rest of the line.
// Readers refuse anything else with the line named.

#include <string>
#include <string_view>

#include "game/GameRecord.h"

namespace Tessarix {

inline constexpr const char* kRecordVersionLine = "Tessarix game record 1";

std::string FormatRecord(const GameRecord& record);
// Throws ERecord naming the line.
GameRecord ParseRecord(std::string_view text);

// Through the write-beside-and-rename of the user's files; false when it could not be written.
bool WriteRecordFile(const std::string& path, const GameRecord& record);
// Throws ERecord when the file cannot be read or is no record.
GameRecord ReadRecordFile(const std::string& path);

}  // namespace Tessarix
