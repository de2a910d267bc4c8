#pragma once
// Command identifiers of the menu bars, the accelerator and the settings sheet's buttons.

#include "gui/Messages.h"

namespace Tessarix::Command {

constexpr int NewGame = 32809;
constexpr int Exit = 32810;
constexpr int Dictionary = 32812;
constexpr int English = GuiPrimitives::EnglishItem;  // 32807
constexpr int Russian = GuiPrimitives::RussianItem;  // 32808
constexpr int About = 40002;
constexpr int Scoresheet = 40010;
constexpr int ShuffleRack = 40011;
constexpr int Hint = 40012;
constexpr int TakeBack = 40013;
constexpr int Games = 40020;
// A game opened from a GCG file, and the game exported as one.
constexpr int OpenGame = 40014;
constexpr int ExportGame = 40015;
// The menu bar's drop-down buttons.
constexpr int GameMenu = 40004;
constexpr int OptionsMenu = 229;

}  // namespace Tessarix::Command
