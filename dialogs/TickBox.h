#pragma once
// A check box drawn as a large rounded square with a tick, easy to see and to hit on the
// pictures of the dialogs; its label is drawn by the window it stands on.

#include <QCheckBox>

namespace Tessarix {

class TickBox : public QCheckBox {
public:
    explicit TickBox(QWidget* parent) : QCheckBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

}  // namespace Tessarix
