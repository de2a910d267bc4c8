#pragma once
// Reads GCG files, from other crossword-game programs and from our own writer (GcgWriter.h):
//
//   #character-encoding UTF-8          the first line; without it the file is ISO-8859-1
//   #player1 Ann Ann Smith             the nickname, then the full name
//   >Ann: EEIRST? 8H TIe +6 6          a move: rack ("?" a joker), square, tiles, points, total
//   >Bob: ACDLNOU -QX +0 0             an exchange; "-2" gives only the count
//   >Ann: ABEIRS - +0 6                a pass
//   >Bob: ACDLNOU J7 COLD +20 20       ("." or "(X)" a tile already on the board)
//   >Bob: ACDLNOU -- -20 0             the move before withdrawn after a challenge
//   >Ann: ABEIRS (challenge) +5 11     points for a challenged word that stood
//   >Ann: (time) -10 1                 a time penalty
//   >Ann: (EIR) +6 17                  the other rack's tiles at the end
//   #note Good move                    a note on the turn before; lines that follow it without
//                                      ">" or "#" go on with the note
//
// Other pragmas are skipped; blank lines and CR LF line ends are allowed. Letters are the game
// language's (Russian when the moves are Cyrillic, Ё read as Е). When the file carries our own
// record of the game ("#tessarix-record" lines), the record is read too, and every turn line
// must agree with it.

#include <string>
#include <string_view>

#include "records/ImportedGame.h"

namespace Tessarix {

// Throws ERecord "line N: what is wrong" (8-bit) when the text is no GCG file.
ImportedGame ReadGcg(std::string_view bytes);

// Throws ERecord when the file cannot be read or is no GCG file.
ImportedGame ReadGcgFile(const std::string& path);

}  // namespace Tessarix
