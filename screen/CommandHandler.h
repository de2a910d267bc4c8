#pragma once
// A menu command or a button's click: the menu bars keep a table of (command id, handler).

namespace Tessarix {

class CommandHandler {
public:
    virtual ~CommandHandler() = default;
    virtual void Execute() = 0;
};

}  // namespace Tessarix
