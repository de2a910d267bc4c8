#pragma once
// The busy cursor that a computer turn shows while it searches. The screen implements it; the
// game only asks.

namespace Tessarix {

class CursorControl {
public:
    virtual ~CursorControl() = default;
    virtual void ShowWaitCursor() = 0;
    virtual void RestoreCursor() = 0;
};

}  // namespace Tessarix
