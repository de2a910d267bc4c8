#pragma once
// The keyboard on the game screen while a human turn waits for Done:
//
//   arrow keys   move the board's cursor          Space       typing across <-> down
//   a letter     lays a rack tile of that letter   Backspace   takes back the tile laid last
//                (or a joker standing for it) at   Escape      every tile of the turn back
//                the cursor, which moves on                    to the rack
//   Enter        Done                              F2          the exchange panel shown or
//                                                                 hidden; while it shows,
//   letters (and * for a joker) put rack tiles on it, Backspace takes the last one back, Escape
//   all of them, and Enter (Done) exchanges them.
//
// What the keys do to the tiles is the turn's rules' (game/TurnEditor.h); this only reads keys
// and shows the cursor, from the first key on. Keys reach it from the whole program (an
// application event filter), and it takes them only while the game screen is the window in
// front, takes input, no box is open and no text field has the focus.

#include <QObject>
#include <QString>

#include "screen/ScreenParts.h"

namespace GuiPrimitives {
class Window;
}

namespace Tessarix {

class CommandHandler;
class Recycle;

class BoardKeys : public QObject {
public:
    BoardKeys(GuiPrimitives::Window& mainWindow, ScreenParts& parts);

    // The Done button's handler, which Enter runs.
    void SetDone(CommandHandler* done) { done_ = done; }
    // The exchange button, which F2 presses.
    void SetExchangeButton(Recycle* button) { exchangeButton_ = button; }
    // True when the key was used.
    bool Press(int key, Qt::KeyboardModifiers modifiers, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The game screen is in front, takes input and the key is not for a text field or a box.
    bool TakesKeysFrom(QObject* watched) const;
    // A letter of the game for the typed text: a Latin layout's key in a Russian game gives the
    // Russian letter on the same key. 0 for no letter.
    char16_t LetterOf(const QString& text) const;

    GuiPrimitives::Window& main_;
    ScreenParts& parts_;
    CommandHandler* done_ = nullptr;
    Recycle* exchangeButton_ = nullptr;
};

}  // namespace Tessarix
