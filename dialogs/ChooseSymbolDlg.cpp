/*
 * Asks for one letter and answers with a message to the box's own handle. OpenFor stores the
 * square, clears the previous answer and shows the box; from there Confirm or Cancel closes it and
 * sends the result, while a refused letter leaves it open. Placement is worked out separately, in
 * the frame's coordinates.
 */
#include "dialogs/ChooseSymbolDlg.h"

#include <QLineEdit>

#include <algorithm>

#include "core/Cp1251.h"
#include "gui/Application.h"
#include "gui/BoxPlacement.h"
#include "gui/DeviceFrame.h"
#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

WindowHandle RootHandle() {
    const Application* application = Application::Current();
    return application && application->Root() ? application->Root()->GetHandle() : nullptr;
}

}  // namespace

ChooseSymbolDlg::ChooseSymbolDlg(Window* boardView)
    : EntryBoxWindow(boardView, "TessarixChooseSymbolDlg", kDesignWidth, kEditLimit, kLongest,
                     HelpAnchor::JokerDescription) {}

// The letter passed in is ignored: the field is opened with the text it already holds.
void ChooseSymbolDlg::OpenFor(int row, int column, char16_t) {
    row_ = row;
    column_ = column;
    chosen_ = 0;
    // The keyboard of the game's letters: English for the English game, else Russian.
    const bool english = Settings::Instance().Language() == LanguageKind::English;
    box_.Open(TextOf(Text::ChooseSymbol), box_.Edit()->text(), 1, english ? "english" : "russian",
              {RootHandle()});
}

QRect ChooseSymbolDlg::ComputePixelRect() const {
    const QRect preferred = EntryBoxWindow::ComputePixelRect();
    const DeviceFrame* frame = DeviceFrame::Current();
    if (!frame || KeepClearArea().isEmpty()) return preferred;
    QRect bounds = frame->WorkArea();
    if (const QWidget* keyboard = frame->Keyboard()) {
        // QRect's bottom is inclusive, hence the - 1: a keyboard whose top is at 400 leaves 399 as
        // the last usable row. The minimum keeps the work area's own bottom if that is higher.
        bounds.setBottom(std::min(bounds.bottom(), keyboard->geometry().top() - 1));
    }
    // Only the corner needs mapping from the screen to the frame; the size carries over unchanged.
    const QRect area(frame->mapFromGlobal(KeepClearArea().topLeft()), KeepClearArea().size());
    return PlaceClear(preferred, bounds, area);
}

bool ChooseSymbolDlg::IsOpen() const {
    return box_.IsOpen();
}

// Without the check, a box already closed would send JokerCancelled for a joker that has its
// letter.
void ChooseSymbolDlg::CancelChoice() {
    if (IsOpen()) Cancel();
}

void ChooseSymbolDlg::Confirm() {
    const QString text = box_.Text();
    if (text.isEmpty()) return;
    const QChar letter = text.at(0).toUpper();
    // "*" is the joker's own code, not a letter it can stand for.
    if (letter == QChar(u'*') || Settings::Instance().LetterCode(ToNarrow(letter.unicode())) < 0) {
        box_.Refuse(TextOf(Text::IncorrectLetter));
        // The next key replaces the refused character.
        box_.Edit()->selectAll();
        return;
    }
    // The capital is what gets stored and sent, so "q" and "Q" both answer 0x51.
    chosen_ = letter.unicode();
    box_.Close();
    Application::Current()->Send(GetHandle(), Message::JokerChosen, chosen_);
}

void ChooseSymbolDlg::Cancel() {
    chosen_ = 0;
    box_.Close();
    Application::Current()->Send(GetHandle(), Message::JokerCancelled);
}

// The stylus position decides, not the window passed in. A drop on the open box counts as taken
// even when no handler is set.
bool ChooseSymbolDlg::Drop(WindowHandle) {
    if (!IsOpen() || !StylusOver(GetHandle())) return false;
    if (dropHandler_) dropHandler_();
    return true;
}

}  // namespace Tessarix
