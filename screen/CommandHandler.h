#pragma once
// A menu command or a button's click: the menu bars keep a table of (command id, handler), and
// the game screen's Done button calls the handler the shell gives it.

namespace Tessarix {

class CommandHandler {
public:
    virtual ~CommandHandler() = default;
    virtual void Execute() = 0;
};

}  // namespace Tessarix
