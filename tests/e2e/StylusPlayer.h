#pragma once
// A player at the real program, with nothing but the stylus and the keys: menus, the settings
// sheet, the on-screen keyboard and the game screen are driven with presses, moves and releases
// on the real widgets. On a turn of its own the player reads its rack off the rack window and
// the board off the board the board view shows, finds the best placement with the game's own
// search (ai/MoveSearch) and lays it tile by tile, answering the joker letter box for a joker;
// with nothing to lay it gives its whole rack back on the exchange panel, or passes when it did
// so the turn before. The game alone judges and scores what was laid; the player checks the
// same board with the game's rules beforehand, so that a disagreement shows.

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace Tessarix {
class UserInterface;
}

namespace TestSupport {

inline constexpr int kHangGuardMs = 60000;  // a guard against a hang, never a measure of speed

// What one turn of the player did.
struct Turn {
    enum class Kind { Move, Exchange, Pass, Failed };
    Kind kind = Kind::Failed;
    std::string word;   // the placement's word, 8-bit (a move)
    int score = 0;      // what the game's rules give the board before Done (a move)
    int tilesLaid = 0;  // (a move)
    int jokersLaid = 0;
    std::string failure;  // why nothing could be done (Failed)
};

class StylusPlayer {
public:
    explicit StylusPlayer(Tessarix::UserInterface& ui);
    ~StylusPlayer();

    // A tap: the stylus goes down and comes up at the same point.
    static void Tap(QWidget* widget, const QPoint& at);
    // Down at one point, moved to another (of any widget), up there.
    static void Drag(QWidget* from, const QPoint& start, QWidget* to, const QPoint& end);

    // Taps the visible menu bar's drop-down button holding `command`, then the item.
    bool ChooseMenuItem(int command);
    // The settings sheet: a tap on a page's tab; a tap on a combo box and on one of its items;
    // a name typed on the on-screen keyboard after its Clear key (on the keyboard itself in a
    // desktop window, where the on-screen one stays down).
    void TurnToPage(int page);
    bool ChooseInCombo(QComboBox* combo, int index);
    bool TypeOnKeyboard(QLineEdit* field, const QString& text);

    enum class Waited { HumanTurn, Results, Nothing };
    // Until a human turn takes input or the winner board is open.
    Waited AwaitTurnOrResults();

    // One turn, in a game of `letters` whose words are in `dictionary`. `beforeDone`, when
    // given, is called with the tiles laid (or put on the exchange panel), just before Done.
    Turn PlayTurn(const Tessarix::LetterSet& letters, const Tessarix::Dictionary& dictionary,
                  int handSize, const std::function<void(const Turn&)>& beforeDone = {});

    // From now on the player uses the keys alone: the board's cursor is moved with the arrows
    // and the tiles are typed at it, the exchange panel opens with F2 and takes typed tiles,
    // Enter is Done and the winner board's OK. Russian letters are typed on a Latin layout: the
    // key at the place of the letter on the on-screen keyboard.
    void UseKeysOnly() { keysOnly_ = true; }
    // A key as the system gives it: to the open menu, else the widget with the focus, else the
    // frame.
    void Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

    // The winner board's OK (the title strip's); true when the board closed.
    bool CloseResults();
    // Ctrl+Q, as a player ends the program.
    static void Quit(Tessarix::UserInterface& ui);

    // The texts of the message boxes that came up (each was closed with its default button).
    const std::vector<QString>& Boxes() const;
    // The boxes shown but the question before a pass, in either interface language (the boxes
    // of every game so far).
    std::vector<QString> BoxesButThePassQuestion() const;

private:
    // Waits until `field` has the keyboard focus, making its window active if it must.
    bool Focus(QWidget* field);
    Turn LayMove(const Tessarix::LetterSet& letters, const Tessarix::Dictionary& dictionary,
                 int handSize);
    Turn Exchange();
    bool AnswerJoker(char16_t letter);
    // The board's cursor moved to the square with the arrow keys, typing across or down.
    bool MoveCursorTo(int row, int column, bool down);
    void TypeLetter(char16_t letter);

    class BoxWatch;
    Tessarix::UserInterface& ui_;
    std::unique_ptr<BoxWatch> boxes_;
    bool exchangedLastTurn_ = false;
    bool keysOnly_ = false;
};

}  // namespace TestSupport
