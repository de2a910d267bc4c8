#include "dialogs/SettingsDlg.h"

#include <QPainter>
#include <QPushButton>

#include "gui/Application.h"
#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"
#include "shell/GameControl.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

constexpr int kPicture = 141;

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

QString PlayerLine(const std::string& type, const std::string& name) {
    return QString("%1 (%2)").arg(Wide(name),
                                  TextOf(type == "human" ? Text::Human : Text::Computer));
}

QString TableName(const std::string& file) {
    QString name = Wide(file);
    if (name.endsWith(".tbl", Qt::CaseInsensitive)) name.chop(4);
    return name;
}

}  // namespace

SettingsDlg::SettingsDlg(Window* mainWindow, GameControl& game)
    : FullScreenWindow(mainWindow, "TessarixSettingsDlg", "Vellora"),
      game_(game),
      picture_(480, 540) {}

void SettingsDlg::Create() {
    picture_.Add(kPicture);
    CreateOnFrame();
    play_ = MakeButton(kPlayButton);
    cancel_ = MakeButton(kCancelButton);
    PlaceButtons();
}

QPushButton* SettingsDlg::MakeButton(int command) {
    auto* button = new QPushButton(GetHandle());
    QObject::connect(button, &QPushButton::clicked, button, [button, command] {
        // A control's click is a command from that control, as for every dialog.
        if (Application* application = Application::Current()) {
            application->Send(button, Message::Command, command, HandleParam(button));
        }
    });
    return button;
}

void SettingsDlg::Open() {
    play_->setText(TextOf(Text::Play));
    cancel_->setText(TextOf(Text::Cancel));
    FullScreenWindow::Open(false);
    GetHandle()->update();
}

Window* SettingsDlg::FindByHandle(WindowHandle handle) {
    if (IsOpen() && handle && (handle == play_ || handle == cancel_)) return this;
    return FullScreenWindow::FindByHandle(handle);
}

void SettingsDlg::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    const int width = handle->width();
    const int height = handle->height();
    picture_.DrawStretched(0, painter, 0, 0, width, height);

    const GameSettings pending = Settings::Instance().Pending();
    const QString language = TextOf(pending.language == "english" ? Text::English : Text::Russian);
    const QString difficulty = TextOf(pending.difficult <= 1   ? Text::Easy
                                      : pending.difficult == 2 ? Text::Normal
                                                               : Text::Hard);
    const QStringList lines = {
        PlayerLine(pending.firstPlayer, pending.firstPlayerName),
        PlayerLine(pending.secondPlayer, pending.secondPlayerName),
        TextOf(Text::DictionaryLabel) + ": " + language,
        TextOf(Text::TableLabel) + ": " + TableName(pending.table),
        TextOf(Text::Difficulty) + ": " + difficulty,
    };
    QFont font = painter.font();
    font.setPixelSize(std::max(8, 22 * height / 540));
    painter.setFont(font);
    painter.setPen(QColor(0x1b, 0x2f, 0x55));
    const int left = 40 * width / 480;
    const int lineHeight = 36 * height / 540;
    int top = 70 * height / 540;
    for (const QString& line : lines) {
        painter.drawText(QRect(left, top, width - 2 * left, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        top += lineHeight;
    }
}

void SettingsDlg::HandleMessage(int code, WParam, LParam) {
    switch (code) {
        case kPlayButton:
            Close();
            game_.StartGame();
            break;
        case kCancelButton:
            Close();
            break;
        case Message::Help:
            HelpLauncher(HelpAnchor::OptionDescription);
            break;
        default:
            break;
    }
}

void SettingsDlg::Relayout() {
    FullScreenWindow::Relayout();
    PlaceButtons();
}

void SettingsDlg::PlaceButtons() {
    const QWidget* handle = GetHandle();
    if (!handle || !play_ || !cancel_) return;
    const int width = handle->width();
    const int height = handle->height();
    const int buttonWidth = 150 * width / 480;
    const int buttonHeight = 44 * height / 540;
    const int top = 300 * height / 540;
    const int gap = 20 * width / 480;
    const QString style = QString("font-size: %1px;").arg(std::max(8, 20 * height / 540));
    play_->setStyleSheet(style);
    cancel_->setStyleSheet(style);
    play_->setGeometry(width / 2 - gap / 2 - buttonWidth, top, buttonWidth, buttonHeight);
    cancel_->setGeometry(width / 2 + gap / 2, top, buttonWidth, buttonHeight);
}

}  // namespace Tessarix
