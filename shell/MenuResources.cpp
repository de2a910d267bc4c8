/*
 * Builds both menu bars as plain data from one shared layout and two sets of texts. Item,
 * Separator and SubMenu make single entries, Build arranges them under their buttons, and
 * LoadMenuResource hands out the finished bar by number. Since both bars pass through Build, they
 * differ only in number and texts: a command added there appears in both.
 */
#include "shell/MenuResources.h"

#include <stdexcept>

#include "shell/CommandIds.h"

namespace Tessarix {
namespace {

MenuItem Item(int command, std::string text) {
    return MenuItem{MenuItem::Kind::Command, command, std::move(text), {}};
}

// Separators and sub-menus carry command 0; only entries made by Item have an identifier.
MenuItem Separator() {
    return MenuItem{MenuItem::Kind::Separator, 0, {}, {}};
}

MenuItem SubMenu(std::string text, std::vector<MenuItem> items) {
    return MenuItem{MenuItem::Kind::SubMenu, 0, std::move(text), std::move(items)};
}

// Filled by position from the brace lists in LoadMenuResource, so a field moved or inserted here
// shifts the later texts onto the wrong entries, and the compiler accepts it. A list one string
// short leaves `about` null, from which no std::string may be built.
struct Texts {
    const char* game;
    const char* newGame;
    const char* scoresheet;
    const char* shuffle;
    const char* hint;
    const char* takeBack;
    const char* games;
    const char* open;
    const char* exportGame;
    const char* exit;
    const char* options;
    const char* dictionary;
    const char* language;
    const char* english;
    const char* russian;
    const char* about;
};

MenuResource Build(int number, const Texts& t) {
    MenuResource menu;
    menu.number = number;
    menu.buttons = {
        {Command::GameMenu,
         t.game,
         {Item(Command::NewGame, t.newGame), Item(Command::Scoresheet, t.scoresheet),
          Item(Command::ShuffleRack, t.shuffle), Item(Command::Hint, t.hint),
          Item(Command::TakeBack, t.takeBack), Separator(), Item(Command::Games, t.games),
          Item(Command::OpenGame, t.open), Item(Command::ExportGame, t.exportGame), Separator(),
          Item(Command::Exit, t.exit)}},
        {Command::OptionsMenu,
         t.options,
         {Item(Command::Dictionary, t.dictionary),
          SubMenu(t.language,
                  {Item(Command::English, t.english), Item(Command::Russian, t.russian)})}},
        {Command::About, t.about, {}},
    };
    return menu;
}

}  // namespace

// The first call builds both bars, whichever number it asks for. They live until the program ends,
// so callers may keep the reference.
const MenuResource& LoadMenuResource(int number) {
    static const MenuResource english =
        Build(kEnglishMenu, {"Game", "New game", "Scoresheet", "Shuffle rack", "Hint", "Take back",
                             "Games...", "Open…", "Export…", "Exit", "Options", "Dictionary",
                             "Language", "English", "Russian", "About"});
    static const MenuResource russian =
        Build(kRussianMenu, {"Игра", "Новая игра", "Протокол игры", "Перемешать фишки", "Подсказка",
                             "Вернуть ход", "Партии...", "Открыть…", "Экспорт…", "Выход",
                             "Настройки", "Словарь", "Язык", "English", "Русский", "О программе"});
    if (number == kEnglishMenu) return english;
    if (number == kRussianMenu) return russian;
    throw std::out_of_range("no menu " + std::to_string(number));
}

}  // namespace Tessarix
