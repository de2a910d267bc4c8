#pragma once
// The two menu bars as the resources described them: menu 102 (English) and 109 (Russian). Each
// bar has two drop-down buttons and a plain button; each drop-down holds command items, a
// separator and a sub-menu. Texts are UTF-8.
//
//   102  "Game" (40004): 32809 "New game", 40010 "Scoresheet", 40011 "Shuffle rack", separator,
//        32810 "Exit"
//        "Options" (229): 32812 "Dictionary", "Language" > 32807 "English", 32808 "Russian"
//        "About" (40002)

#include <string>
#include <vector>

namespace Tessarix {

struct MenuItem {
    enum class Kind { Command, Separator, SubMenu };
    Kind kind = Kind::Command;
    int command = 0;
    std::string text;
    std::vector<MenuItem> items;  // a sub-menu's items
};

struct MenuButton {
    int command = 0;
    std::string text;
    std::vector<MenuItem> dropDown;  // empty: a plain button that sends its command
};

struct MenuResource {
    int number = 0;
    std::vector<MenuButton> buttons;
};

constexpr int kEnglishMenu = 102;
constexpr int kRussianMenu = 109;

// Raises std::out_of_range for a number that is not a menu.
const MenuResource& LoadMenuResource(int number);

}  // namespace Tessarix
