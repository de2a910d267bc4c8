/*
 * Holds the interface texts in English and Russian and looks them up by number in the language now
 * chosen. The fixed rows are copied into one lookup table for each language when a TextTable is
 * built, with the Russian column converted from UTF-8 to Windows-1251 on the way. After that a
 * change of language only flips a flag that decides which of the two is searched. The shared
 * object takes its first language from Settings, so Settings must be able to load before the
 * shared table is first asked for.
 */
#include "settings/TextTable.h"

#include "core/Cp1251.h"
#include "settings/Settings.h"

namespace Tessarix {
namespace {

// One text in both languages. The pointers refer to string literals, which live as long as the
// program, so nothing here is owned or freed. The English column is loaded byte for byte without
// conversion and so has to stay plain ASCII, which is the same in Windows-1251. The Russian column
// may use only characters that Windows-1251 has, such as the letter "ё".
struct Row {
    int number;
    const char* english;
    const char* russian;  // UTF-8 here, Windows-1251 once loaded
};

// Rows are found by number, so their order does not matter: 50090 stands after 50115. Spaces and
// line breaks at the ends belong to the text, because pieces are joined, as in "Word " and " is
// absent in dictionary". A placeholder such as %1 has to appear in both columns; in 50168 the
// second percent sign of "%3%" is meant to be shown. By the rule in TextIds.h a count of 1 takes
// row 50120, 21 takes 50121, 3 takes 50122 and 12 takes 50123: English needs two forms there,
// Russian three.
constexpr Row kTexts[] = {
    {50000, "human", "человек"},
    {50001, "computer", "компьютер"},
    {50002, "Dictionary", "Словарь"},
    {50003, "russian", "русский"},
    {50004, "english", "английский"},
    {50005, "Chips in hand", "Фишек на руках"},
    {50006, "Chips in pool", "Запас фишек"},
    {50007, "not many", "маленький"},
    {50008, "plenty", "в избытке"},
    {50009, "many", "большой"},
    {50010, "Difficulty", "Сложность"},
    {50011, "easy", "легко"},
    {50012, "normal", "нормально"},
    {50013, "hard", "сложно"},
    {50014, "Table", "Поле"},
    {50015, "Play", "Играть"},
    {50016, "Cancel", "Отмена"},
    {50017, "Word ", "Слово "},
    {50018, " is absent in dictionary", " отсутствует в словаре"},
    {50019, "Words don't tie together", "Слова на поле должны пересекаться"},
    {50020, "Incorrect use of joker", "Неверное использование джокера"},
    {50021, "The first word must be placed on a star",
     "Первое слово должно проходить через клетку, отмеченную звездочкой"},
    {50022, " is repeated", " повторяется"},
    {50023, "'s turn", " сейчас ходит"},
    {50028, "choose symbol", "выберите символ"},
    {50029, "Fatal error", "Фатальная ошибка"},
    {50031, "Wrong move", "Неверный ход"},
    {50038, "Incorrect letter", "Недопустимый символ"},
    {50039, "Warning", "Предупреждение"},
    {50040, "Can't find table files.", "Не найдены файлы поля."},
    {50041, " Application will be closed.", " Приложение будет закрыто."},
    {50043, "Unexpected error", "Непредвиденная ошибка"},
    {50044, "The winner is", "Победитель"},
    {50046, "Players", "Игроки"},
    {50047, "Chips", "Фишки"},
    {50048, "Other", "Другое"},
    {50049, "Add new word to My dictionary", "Добавлять слова в Мой словарь"},
    {50050, "\nDo you want to add this word to the dictionary?",
     "\nВы хотите добавить слово в словарь?"},
    {50051, "Add", "Добавить"},
    {50052, "Edit", "Изменить"},
    {50053, "Delete", "Удалить"},
    {50054, "My dictionary", "Мой словарь"},
    {50055, " is in general dictionary", " уже есть в словаре"},
    {50056, "Add word", "Добавить слово"},
    {50057, "Edit word", "Редактировать слово"},
    {50058, "Word is too small", "Слово слишком короткое"},
    {50059, "The game will be finished.\nDo you want to edit dictionary anyway?",
     "Игра будет завершена.\nВы уверены, что хотите продолжить редактировать словарь?"},
    {50067, "friendship", "дружба"},
    {50070, "Can't find the table file ", "Не найден файл поля "},
    {50071, ". The game is played on ", ". Игра идет на поле "},
    {50072, "\nChoose other settings and press Play.",
     "\nВыберите другие настройки и нажмите \"Играть\"."},
    {50073, "The last game could not be restored. Its record was kept as lastgame.rec.bad.",
     "Последнюю игру не удалось восстановить. Её запись сохранена как lastgame.rec.bad."},
    {50074, "bag", "мешок"},
    {50075, "2L", "2Б"},
    {50076, "3L", "3Б"},
    {50077, "2W", "2С"},
    {50078, "3W", "3С"},
    {50079, "Scoresheet", "Протокол игры"},
    {50080, "exchanged ", "обмен: "},
    {50081, "passed", "пропуск хода"},
    {50082, "Tiles not seen yet (bag and opponent's rack)",
     "Ещё не виденные фишки (мешок и фишки соперника)"},
    {50083, "Can't save the file ", "Не удалось сохранить файл "},
    {50084, "\nYour changes are still here: press OK to try again.",
     "\nВаши изменения сохранились здесь: нажмите OK, чтобы попробовать ещё раз."},
    {50085, "Can't find the help file ", "Не найден файл справки "},
    {50086, "expert", "эксперт"},
    {50100, "row %1, column %2", "ряд %1, столбец %2"},
    {50101, "double letter", "удвоение буквы"},
    {50102, "triple letter", "утроение буквы"},
    {50103, "double word", "удвоение слова"},
    {50104, "triple word", "утроение слова"},
    {50105, "start", "старт"},
    {50106, "empty", "пусто"},
    {50107, "joker", "джокер"},
    {50108, "laid this turn", "выложена в этом ходу"},
    {50109, "rack", "подставка"},
    {50110, "exchange", "обмен"},
    {50111, "board", "поле"},
    {50112, "Done", "Готово"},
    {50113, "status", "состояние"},
    {50114, "cursor", "курсор"},
    {50115, "to move", "ходит"},
    {50090, "Pass this turn?\nNo tile is laid and none is put for exchange.",
     "Пропустить ход?\nНи одна фишка не выложена и не отложена для обмена."},
    {50091, "Pass", "Пропуск хода"},
    {50092, "The game in progress will be finished.\nStart a new game?",
     "Текущая игра будет завершена.\nНачать новую игру?"},
    {50093, "New game", "Новая игра"},
    {50094, "move:", "ход:"},
    {50095, "not a move yet", "ход пока неверен"},
    {50120, "%1 took back %2 turn", "%1: взят назад %2 ход"},
    {50121, "%1 took back %2 turns", "%1: взят назад %2 ход"},
    {50122, "%1 took back %2 turns", "%1: взяты назад %2 хода"},
    {50123, "%1 took back %2 turns", "%1: взято назад %2 ходов"},
    {50124, "Take back", "Взять ход назад"},
    {50125, "No game is being played.", "Игра не идёт."},
    {50126, "You have not played a turn yet: there is nothing to take back.",
     "Вы ещё не сделали ни одного хода: брать назад нечего."},
    {50127, "The game has ended: its turns can no longer be taken back.",
     "Игра окончена: ходы больше нельзя взять назад."},
    {50128, "Two computers are playing: there is nobody to take a turn back for.",
     "Играют два компьютера: брать ходы назад некому."},
    {50129, "A turn can be taken back only on your turn: wait until the computer has played.",
     "Взять ход назад можно только в свой ход: дождитесь, пока компьютер сходит."},
    {50130, "The turns could not be taken back.", "Не удалось взять ходы назад."},
    {50140, "Hint: the best moves", "Подсказка: лучшие ходы"},
    {50141, "Thinking...", "Думаю..."},
    {50142, "No move fits this rack.", "С этими фишками хода нет."},
    {50143, "A hint is given on your turn, while the game waits for your move.",
     "Подсказка доступна в ваш ход, когда игра ждёт вашего хода."},
    {50144, "exchange", "обмен"},
    {50145, "Move", "Ход"},
    {50146, "Square", "Клетка"},
    {50147, "Points", "Очки"},
    {50148, "Kept", "Остаются"},
    {50149, "Hints:", "Подсказки:"},
    {50150, "Tap a move to lay it on the board.", "Коснитесь хода, чтобы выложить его на поле."},
    {50160, "Review", "Разбор"},
    {50161, "Best: the highest-scoring move the expert finds for the same board and rack.",
     "Лучший: ход с наибольшим счётом, какой находит эксперт на той же доске с теми же фишками."},
    {50162, "Looking for the best moves...", "Поиск лучших ходов..."},
    {50163, "Played", "Сыграно"},
    {50164, "Best", "Лучший"},
    {50165, "Missed", "Упущено"},
    {50166, "no move", "хода нет"},
    {50167, "points missed: %1", "упущено очков: %1"},
    {50168, "best move played on %1 of %2 turns (%3%)", "лучший ход сыгран в %1 из %2 ходов (%3%)"},
    {50169, "The review could not be made: ", "Разбор не удался: "},
    {50170, "No turns of a human player to review.", "Нет ходов игрока для разбора."},
    {50300, "Computer avoids offensive words", "Компьютер избегает грубых слов"},
    {50350, "\nThe game goes on; its record is saved again after the next turn.",
     "\nИгра продолжается; её запись будет сохранена снова после следующего хода."},
    {50351,
     "\nThe game is over; its record of an earlier turn was removed, so that the next start does "
     "not bring the game back.",
     "\nИгра окончена; её запись более раннего хода удалена, чтобы игра не вернулась при "
     "следующем запуске."},
    {50352,
     "\nThe game is over, but its record of an earlier turn could not be removed either: the "
     "next start will bring that turn back.",
     "\nИгра окончена, но и её запись более раннего хода удалить не удалось: при следующем "
     "запуске вернётся этот ход."},
    {50353,
     "The last game could not be restored. Its record could not be set aside and stays as "
     "lastgame.rec: ",
     "Последнюю игру не удалось восстановить. Её запись не удалось отложить, и она остаётся в "
     "файле lastgame.rec: "},
    {50354, "The expert plays without its tile values, which cannot be used: ",
     "Эксперт играет без своих оценок фишек, их нельзя использовать: "},
    {50200, "Options", "Настройки"},
    {50201, "Classic", "Классика"},
    {50202, "Diamond", "Ромб"},
    {50203, "Grand", "Гигант"},
    {50204, "Twin", "Близнецы"},
    {50500, "Games", "Партии"},
    {50501, "Search by player", "Поиск по игроку"},
    {50502, "Date", "Дата"},
    {50503, "Players", "Игроки"},
    {50504, "Language", "Язык"},
    {50505, "Score", "Счёт"},
    {50506, "Winner", "Победитель"},
    {50507, "Open", "Открыть"},
    {50508, "Delete", "Удалить"},
    {50509, "Statistics", "Статистика"},
    {50510, "Keep finished games", "Сохранять сыгранные партии"},
    {50511, "Files that could not be read were skipped: %1",
     "Пропущены файлы, которые не удалось прочитать: %1"},
    {50512, "No games kept yet.", "Сохранённых партий пока нет."},
    {50513, "Delete the game of %1?", "Удалить партию от %1?"},
    {50514, "The game could not be deleted.", "Не удалось удалить партию."},
    {50515, "draw", "ничья"},
    {50516, "English", "англ."},
    {50517, "Russian", "рус."},
    {50520, "Replay", "Просмотр партии"},
    {50521, "Turn %1 of %2", "Ход %1 из %2"},
    {50522, "The game cannot be shown past turn %1: ", "Партию нельзя показать дальше хода %1: "},
    {50525, "Player", "Игрок"},
    {50526, "All", "Всего"},
    {50527, "Games", "Партии"},
    {50528, "Wins", "Победы"},
    {50529, "Losses", "Поражения"},
    {50530, "Draws", "Ничьи"},
    {50531, "Average score", "Средний счёт"},
    {50532, "Average per turn", "В среднем за ход"},
    {50533, "Best game", "Лучшая партия"},
    {50534, "Best move", "Лучший ход"},
    {50535, "Moves with all tiles", "Ходы всеми фишками"},
    {50536, "Exchanges", "Обмены"},
    {50537, "Hints used", "Подсказки"},
    {50538, "Points missed per turn (reviewed games)", "Упущено очков за ход (разобранные партии)"},
    {50539, "Rating against the computer: %1, give or take %2 (%3 games)",
     "Рейтинг против компьютера: %1, погрешность %2 (партий: %3)"},
    {50540, "No rating yet: it starts with the first game against the computer.",
     "Рейтинга пока нет: он появится после первой партии с компьютером."},
    {50541, "Scores by game", "Счёт по партиям"},
    {50542, "No kept games of a human player.", "Нет сохранённых партий игрока-человека."},
    {50543, "English", "Английский"},
    {50544, "Russian", "Русский"},
    {50450, "Open a game", "Открыть игру"},
    {50451, "Export the game", "Экспорт игры"},
    {50452, "GCG game records (*.gcg);;All files (*)", "Записи игр GCG (*.gcg);;Все файлы (*)"},
    {50453, "The game could not be read from %1:\n%2", "Не удалось прочитать игру из %1:\n%2"},
    {50454, "The game could not be written to %1.", "Не удалось записать игру в %1."},
    {50455, "There is no game to export yet.", "Пока нет игры для экспорта."},
    {50456, "Export...", "Экспорт..."},
    {50457, "Before the first turn", "До первого хода"},
    {50458, "in the file: %1 : %2", "в файле: %1 : %2"},
    {50459, "not in our dictionary: %1", "нет в нашем словаре: %1"},
    {50460, "more tiles than our bag holds: %1", "больше фишек, чем в нашем мешке: %1"},
    {50461, "move withdrawn", "ход снят"},
    {50462, "points for a challenge", "очки за оспаривание"},
    {50463, "time penalty", "штраф за время"},
    {50464, "tiles left at the end: %1", "фишки в конце игры: %1"},
    {50465, "Note: %1", "Примечание: %1"},
    {50466, "Scored by our rules; the file's own scores are shown beside them.",
     "Очки по нашим правилам; очки из файла показаны рядом."},
    {50680, "Moves", "Ходы"},
    {50681, "Player", "Игрок"},
    {50682, "Move", "Ход"},
    {50683, "Last move", "Последний ход"},
    {50684, "players and moves", "игроки и ходы"},
    {50685, "On-screen keyboard in a wide window", "Экранная клавиатура в широком окне"},
};

}  // namespace

// Only turns the word into a LanguageSetting and delegates, so that the rows are loaded in one
// place whichever constructor is used.
TextTable::TextTable(const std::string& language) : TextTable(LanguageSetting::Read(language)) {}

// The test is for English, so every other value selects the Russian texts.
// Settings::SelectLanguageData tests the other way round, for Russian, and gives English data to
// the rest; a change to the set of languages has to look at both places.
TextTable::TextTable(const LanguageSetting& language)
    : isEnglish_(language == LanguageKind::English) {
    // Both languages are loaded whichever is chosen, so that SetLanguage can switch later without
    // converting anything again.
    for (const Row& row : kTexts) {
        // emplace does not overwrite an entry that is already there, so a number belongs in one
        // row only: a second row with the same number would not replace the text of the first.
        english_.emplace(row.number, row.english);
        // Converting here, once for each row, lets GetText hand out 8-bit text directly. The
        // literals must reach this call as UTF-8, so the source has to be stored and compiled in
        // that encoding.
        russian_.emplace(row.number, Utf8ToCp1251(row.russian));
    }
}

// The table is built at the first call and kept until the process ends. That call may also create
// the Settings object and so read settings.ini; if this throws, the static stays unbuilt and the
// next call tries again. The interface language is read only this once: a later
// Settings::SetInterfaceLanguage does not reach the table, which needs its own SetLanguage call.
TextTable& TextTable::Instance() {
    static TextTable table(Settings::Instance().InterfaceLanguage());
    return table;
}

// Returns a copy, so a text already fetched stays valid, and in its old language, after
// SetLanguage. Placeholders come back as they stand, for the caller to fill in. For example 50202
// gives "Diamond" while English is chosen and "Ромб", as four Windows-1251 bytes, while Russian
// is.
std::string TextTable::GetText(int number) const {
    // Bound by reference, since a copy here would duplicate every text of the language at each
    // lookup.
    const auto& texts = isEnglish_ ? english_ : russian_;
    const auto found = texts.find(number);
    // A number without a row, such as 50024, gives an empty string and no exception, so a mistyped
    // number shows up only as a blank on the screen.
    return found == texts.end() ? std::string() : found->second;
}

// Changes which texts later GetText calls return and nothing else. Strings fetched earlier have to
// be fetched again to appear in the new language, and the choice outlasts the program only if it
// is also given to Settings and saved there.
void TextTable::SetLanguage(const LanguageSetting& language) {
    isEnglish_ = language == LanguageKind::English;
}

// For callers that have the language as a word; LanguageSetting::Read interprets it, as in the
// constructor that takes a string.
void TextTable::SetLanguage(const std::string& language) {
    SetLanguage(LanguageSetting::Read(language));
}

// The word is made from the flag, not kept from the caller: a table built with a language that did
// not count as English answers "russian". These are fixed lower-case words of the kind
// Settings::UserWordsPathFor compares with, not the translated names in rows 50003 and 50004.
std::string TextTable::Language() const {
    return isEnglish_ ? "english" : "russian";
}

}  // namespace Tessarix
