/*
 * Lets a test drive the window layer and then read from public fields which messages, drops,
 * paints and relayouts arrived. RecordingWindow notes a call before acting on it, so one that ends
 * in an exception still leaves its trace. TestRoot adds the routing: it passes hit tests, handle
 * searches and drops on to its children and falls back on the recording behaviour for itself.
 */
#pragma once
// Small windows of the layer for the tests: one that records what reaches it, and a root that
// keeps children the way the main window does.

#include <QColor>
#include <QPainter>

#include <stdexcept>
#include <vector>

#include "core/Exceptions.h"
#include "gui/WindowBase.h"

namespace TestSupport {

struct Received {
    int code;
    GuiPrimitives::WParam wParam;
    GuiPrimitives::LParam lParam;
};

class RecordingWindow : public GuiPrimitives::WindowBase {
public:
    RecordingWindow(GuiPrimitives::Window* parent, QRect design, QColor colour = Qt::transparent)
        : WindowBase(parent, "TessarixTest", "Test", design), colour_(colour) {}

    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override {
        // Recorded ahead of the throws, so a test can see which message failed. Nothing is handed
        // on to WindowBase::HandleMessage.
        received.push_back({code, wParam, lParam});
        if (code == throwProgramExceptionOn) throw ECheck("Not joined");
        if (code == throwStdExceptionOn) throw std::runtime_error("out of pictures");
    }
    void Paint(QPainter& painter, const QRect&) override {
        ++paints;
        // Fills the whole window whatever rectangle was passed in; the default transparent colour
        // leaves the pixels beneath as they were.
        painter.fillRect(GetHandle()->rect(), colour_);
    }
    void Relayout() override {
        ++relayouts;
        WindowBase::Relayout();
    }
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override {
        drops.push_back(dragWindow);
        return takesDrops;
    }

    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const Received& r : received)
            codes.push_back(r.code);
        return codes;
    }

    std::vector<Received> received;
    std::vector<GuiPrimitives::WindowHandle> drops;
    int paints = 0;
    int relayouts = 0;
    bool takesDrops = false;
    // -1 means no throw, which holds as long as no message has that code. If both fields name the
    // same code, ECheck is the one thrown.
    int throwProgramExceptionOn = -1;
    int throwStdExceptionOn = -1;

private:
    QColor colour_;
};

// Children are asked in the order added; the root answers itself when none does.
class TestRoot : public RecordingWindow {
public:
    explicit TestRoot(QRect design) : RecordingWindow(nullptr, design, Qt::white) {}

    GuiPrimitives::Window* HitTest() override {
        for (Window* child : children_) {
            if (Window* hit = child->HitTest()) return hit;
        }
        return RecordingWindow::HitTest();
    }
    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override {
        // Unlike HitTest, the root tries itself first here and then searches down through its
        // children.
        if (Window* self = RecordingWindow::FindByHandle(handle)) return self;
        for (Window* child : children_) {
            if (Window* found = child->FindByHandle(handle)) return found;
        }
        return nullptr;
    }
    void AddChild(GuiPrimitives::Window* child) override { children_.push_back(child); }
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override {
        for (Window* child : children_) {
            // Stops at the first child that takes the drop, so the root's own `drops` holds just
            // those that its children all refused.
            if (child->Drop(dragWindow)) return true;
        }
        return RecordingWindow::Drop(dragWindow);
    }

private:
    // Plain pointers that this class does not delete: a child must stay alive while the root may
    // still ask it.
    std::vector<GuiPrimitives::Window*> children_;
};

}  // namespace TestSupport
