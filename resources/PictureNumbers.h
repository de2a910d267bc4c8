#pragma once
// The pictures of the resource file (resources/pictures.qrc) by number, and what each one is.
// Windows load them as ":/pictures/<number>" (ResourceBitmap, ImageStrip); the file names in
// resources/pictures/ carry the same numbers. Sizes are in design pixels (a 480 x 540 screen).

namespace Tessarix::Pictures {

// Backgrounds of whole windows, 480 x 540.
inline constexpr int kMainBackground = 193;   // the game screen, under the board; no title
inline constexpr int kMainTitle = 225;        // the title over its middle, transparent around
inline constexpr int kWinnerBoard = 140;      // the winner board at the end of a game
inline constexpr int kSheetBackground = 141;  // the settings sheet's pages, the dictionary editor
inline constexpr int kAbout = 224;            // the about window

// The board's squares, 32 x 32, in the order of the premium kinds (plain .. start).
inline constexpr int kPlainSquare = 168;  // also the face of a loose tile: rack, panel, drag
inline constexpr int kDoubleLetter = 169;
inline constexpr int kTripleLetter = 167;
inline constexpr int kDoubleWord = 166;
inline constexpr int kTripleWord = 170;
inline constexpr int kStartSquare = 171;  // the star the first word covers

// Tiles on the board, 32 x 32.
inline constexpr int kSettledTile = 205;   // laid in an earlier turn
inline constexpr int kSettledJoker = 200;  // a joker laid in an earlier turn: violet face
inline constexpr int kSelectedTile = 192;  // the tile picked up by a tap (also on the rack)
inline constexpr int kFreshTile = 194;     // laid this turn
inline constexpr int kFreshJoker = 195;    // a joker laid this turn: violet face

// The parts of the game screen.
inline constexpr int kStatusBar = 206;              // 480 x 31: names, scores, turn marker
inline constexpr int kTurnMarkerLeft = 208;         // 30 x 23: the first player's turn
inline constexpr int kTurnMarkerRight = 209;        // 30 x 23: the second player's turn
inline constexpr int kRack = 173;                   // 282 x 46: the rack's background
inline constexpr int kExchangePanel = 207;          // 45 x 300: the strip of tiles to exchange
inline constexpr int kExchangeButton = 176;         // 52 x 65: opens the exchange panel
inline constexpr int kExchangeButtonPressed = 210;  // 52 x 65
inline constexpr int kDoneButton = 146;             // 70 x 68: ends the turn
inline constexpr int kDoneButtonPressed = 147;      // 70 x 68

// The program's icon, 256 x 256, and the same icon under the second number the resource file
// has always kept for it; both are resources/icons/tessarix.svg.
inline constexpr int kProgramIcon = 227;
inline constexpr int kProgramIconOtherLanguage = 101;

}  // namespace Tessarix::Pictures
