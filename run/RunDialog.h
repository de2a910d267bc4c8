#pragma once
// The "Run" box: a line of explanation, the edit field, OK and Cancel. It ends with kStarted
// once something was started and with kCancelled on Cancel, Escape or closing the window; these
// are the program's exit codes.

#include <QDialog>

class QLineEdit;

namespace Run {

class Launcher;

class RunDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kStarted = 1;
    static constexpr int kCancelled = 2;

    explicit RunDialog(Launcher& launcher, QWidget* parent = nullptr);

    // Enter and OK: start what was typed; the box stays open when there is nothing to start.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Launcher& launcher_;
    QLineEdit* edit_;
};

}  // namespace Run
