#include "dialogs/DictionaryEditor.h"

#include <QPainter>
#include <QWidget>

#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kPicture = 141;
}

DictionaryEditor::DictionaryEditor(Window* mainWindow)
    : FullScreenWindow(mainWindow, "TessarixWinnerBoard", "Vellora"), picture_(480, 540) {}

void DictionaryEditor::Create() {
    picture_.Add(kPicture);
    CreateOnFrame();
}

void DictionaryEditor::Open() {
    FullScreenWindow::Open(true);
    GetHandle()->update();
}

void DictionaryEditor::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    const int width = handle->width();
    const int height = handle->height();
    picture_.DrawStretched(0, painter, 0, 0, width, height);
    QFont font = painter.font();
    font.setPixelSize(std::max(8, 26 * height / 540));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x1b, 0x2f, 0x55));
    painter.drawText(QRect(0, 20 * height / 540, width, 50 * height / 540), Qt::AlignCenter,
                     Wide(TextTable::Instance().GetText(Text::MyDictionary)));
}

void DictionaryEditor::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && LowWord(wParam) == IdOk) {
        Close();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::EditDictionary);
    }
}

}  // namespace Tessarix
