/*
 * Edits a copy of the game settings on a sheet of four tabbed pages and, when confirmed, stores
 * the copy and starts a new game with it. Open builds the tabs with empty pages, and PageChanged
 * fills a page from copy_ the first time it is shown. The controls report to HandleMessage, which
 * leads to Finish for Play and to Cancel for the rest of the ways out. Finish has Apply read back
 * only the visited pages, then drops the sheet's controls before the game is started. The window
 * and copy_ outlive the sheet, while the tab widget and its controls are made anew for each
 * opening.
 */
#include "dialogs/SettingsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "core/Exceptions.h"
#include "dialogs/ControlCommands.h"
#include "dialogs/DialogLook.h"
#include "dialogs/GameControl.h"
#include "dialogs/SoftKeyboard.h"
#include "dialogs/TickBox.h"
#include "gui/DeviceFrame.h"
#include "gui/HelpLauncher.h"
#include "gui/MessageBoxes.h"
#include "gui/ScreenMetrics.h"
#include "gui/TitleStrip.h"
#include "gui/WideText.h"
#include "gui/WindowWidget.h"
#include "resources/PictureNumbers.h"
#include "settings/TableNames.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

constexpr int kPicture = Pictures::kSheetBackground;
// The index is the page number used throughout: kPageLabels, the cases of InitPage and the
// visited_ tests of Apply follow the same order.
constexpr int kPageTitles[SettingsDlg::kPageCount] = {Text::PlayersPage, Text::ChipsPage,
                                                      Text::DictionaryLabel, Text::OtherPage};
// The page templates are 142 dialog units wide, as wide as the screen.
constexpr float kTemplateWidth = 142.0f;
// The labels right of the check boxes of page 2, in design pixels.
const QRect kMyDictionaryLabel(QPoint(60, 85), QPoint(460, 125));
// Both rectangles serve twice: PaintPage draws the label there and HandleMessage tests taps
// against them, so text and tap area move together.
const QRect kAvoidOffensiveLabel(QPoint(60, 135), QPoint(460, 175));
// Page 2 has a third row, where the other pages have their buttons.
constexpr float kButtonsTop = 40.0f;
// These buttons end 65 units down, lower than SheetScale keeps clear of the keyboard; that is
// possible because the keyboard is raised for page 0 only.
constexpr float kThirdRowButtonsTop = 55.0f;
constexpr int kThirdRowPage = 2;
// Hand sizes offered on page 1, in the order of the combo box.
constexpr int kHandSizes[] = {5, 6, 7};

// Text numbers of the labels painted beside the first two rows of a page.
struct Labels {
    int row1;
    int row2;
};
// 0 marks the players' row numbers, which are not texts of the table.
constexpr Labels kPageLabels[SettingsDlg::kPageCount] = {
    {0, 0},
    {Text::ChipsInPool, Text::ChipsInHand},
    {Text::DictionaryLabel, Text::AddNewWordOption},
    {Text::TableLabel, Text::Difficulty},
};

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

// The table's own bytes, for names that are stored in the settings; TextOf gives the same text for
// display.
std::string NarrowText(int number) {
    return TextTable::Instance().GetText(number);
}

std::string Digit(int row) {
    return std::to_string(row);
}

// The scale of the pages: the long side's, unless the screen is so low that the keyboard (up to
// half of the work area) would cover the buttons, which end 50 dialog units down.
float SheetScale() {
    // Fits 52 units, two more than the buttons need, into half the screen height. With a height of
    // 480 that is 240 / 52 = 4.6 pixels per unit, a scale of 1.37, and the buttons end at about
    // 230, above the middle.
    const float fit = CurrentMetrics().fullScreenHeight / 2.0f / 52.0f * kTemplateWidth / 480.0f;
    return std::min(LongSideScale(), fit);
}

// Pixels per dialog unit of the page templates.
float DialogUnit() {
    // At scale 1 a unit is 480 / 142 = 3.38 pixels.
    return SheetScale() * 480.0f / kTemplateWidth;
}

// Takes a position and a size, unlike LabelRect. Fractions are dropped: at scale 1 a button at
// (10, 40) of 40 x 10 units lands at (33, 135) with 135 x 33 pixels.
QRect Units(float x, float y, float width, float height) {
    const float unit = DialogUnit();
    return QRect(static_cast<int>(x * unit), static_cast<int>(y * unit),
                 static_cast<int>(width * unit), static_cast<int>(height * unit));
}

// A label rectangle in design pixels times the sheet's scale.
QRect LabelRect(int left, int top, int right, int bottom) {
    // The arguments are two corners, not a corner and a size. QRect counts both corners in, so at
    // scale 1 the span from 10 to 250 is 241 pixels wide.
    const float scale = SheetScale();
    return QRect(QPoint(static_cast<int>(left * scale), static_cast<int>(top * scale)),
                 QPoint(static_cast<int>(right * scale), static_cast<int>(bottom * scale)));
}

// 20 pixels at scale 1, and no smaller than 9 on a tiny sheet.
int FontPixels() {
    return std::max(9, static_cast<int>(20.0f * SheetScale()));
}

// A null control belongs to a page not filled yet; skipping it lets PlaceControls run at any stage
// of the sheet.
void Place(QWidget* control, const QRect& rect) {
    if (control) control->setGeometry(rect);
}

// Escape that no field of the sheet took is Cancel (Enter, left to the frame, is its OK).
class EscapeCancelsSheet : public QObject {
public:
    // The filter is a child of the sheet's handle and sits on that handle, where Qt brings the
    // keys that the controls inside have ignored.
    EscapeCancelsSheet(QObject* parent, SettingsDlg& sheet) : QObject(parent), sheet_(sheet) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The check for an open sheet lets Escape pass on unchanged while the sheet is closed.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && sheet_.IsOpen()) {
            sheet_.Cancel();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    SettingsDlg& sheet_;
};

}  // namespace

// The copy starts from the settings in force. Open does not read them again, so a later sheet
// shows the choices last confirmed here.
SettingsDlg::SettingsDlg(Window* mainWindow, GameControl& game)
    : FullScreenWindow(mainWindow, "TessarixSettingsDlg", "Vellora"),
      game_(game),
      picture_(480, 540),
      copy_(Settings::Instance().Active()) {}

SettingsDlg::~SettingsDlg() = default;

void SettingsDlg::Create() {
    // The only picture added, drawn as number 0 by Paint and PaintPage.
    picture_.Add(kPicture);
    CreateOnFrame();
    if (QWidget* handle = GetHandle())
        handle->installEventFilter(new EscapeCancelsSheet(handle, *this));
}

// Opening an open sheet does nothing, so a second call cannot build a second set of tabs over the
// first.
void SettingsDlg::Open() {
    if (!GetHandle() || IsOpen()) return;
    // Closing applies the choices unless Cancel clears this flag first.
    applyOnClose_ = true;
    visited_.fill(false);
    // No page counts as shown, otherwise PageChanged(0) below could take page 0 for the current
    // one and leave it empty.
    shownPage_ = -1;
    BuildSheet();
    FullScreenWindow::Open(true);
    if (DeviceFrame* frame = DeviceFrame::Current())
        frame->Title()->SetTitle(TextOf(Text::SheetCaption));
    // Called directly, because the first tab became current in BuildSheet before its signal was
    // connected.
    PageChanged(0);
}

// Shares Finish with Play. With the flag off, Finish neither asks about the running game nor
// applies or restarts anything.
void SettingsDlg::Cancel() {
    if (!IsOpen()) return;
    applyOnClose_ = false;
    Finish();
}

void SettingsDlg::BuildSheet() {
    tabs_ = new QTabWidget(GetHandle());
    tabs_->setObjectName("SettingsSheet");
    tabs_->setTabPosition(QTabWidget::South);
    tabs_->setDocumentMode(true);
    tabs_->setUsesScrollButtons(false);
    for (int page = 0; page < kPageCount; ++page) {
        const QString title = TextOf(kPageTitles[page]);
        // Created without a parent; addTab hands the page to the tab widget, which deletes it with
        // the rest of the sheet.
        auto* widget = new WindowWidget("TessarixSettingsPage", title, nullptr);
        // The buttons stay null until InitPage makes them.
        pages_[page] = PageParts{widget, nullptr, nullptr};
        tabs_->addTab(widget, title);
    }
    QTabBar* bar = tabs_->tabBar();
    bar->setExpanding(true);
    // Connected after the tabs are added, so that filling the tab widget reports no page change.
    // With the bar as context the connection ends when the bar is destroyed.
    QObject::connect(tabs_.data(), &QTabWidget::currentChanged, bar,
                     [bar] { Notify::SendCommand(bar, kTabs, Notify::PageChanged); });
    PlaceControls();
    tabs_->show();
}

// -1 while no sheet exists.
int SettingsDlg::CurrentPage() const {
    return tabs_ ? tabs_->currentIndex() : -1;
}

// The page is filled by way of the tab widget's change signal, as when the player taps a tab.
void SettingsDlg::TurnTo(int page) {
    if (tabs_) tabs_->setCurrentIndex(page);
}

void SettingsDlg::PageChanged(int page) {
    // The tab widget reports -1 when it has no page, and a repeated report of the shown page must
    // not raise the keyboard again.
    if (page < 0 || page >= kPageCount || page == shownPage_) return;
    // The keyboard serves the names of page 0 only.
    if (shownPage_ == 0) SoftKeyboard::Lower();
    shownPage_ = page;
    // A page is filled once per opening; turning back to it keeps what the player has changed
    // there.
    if (!visited_[page]) InitPage(page);
    if (page == 0) {
        SoftKeyboard::Raise(TextTable::Instance().Language(), SoftKeyboard::Keys::Names);
    }
}

// Fills the page for the first time. The mark in visited_ also tells Apply that this page has
// controls to read.
void SettingsDlg::InitPage(int page) {
    visited_[page] = true;
    QWidget* widget = pages_[page].widget;
    // Each page has its own pair of buttons, and all pairs send the same two commands.
    auto* play = new QPushButton(TextOf(Text::Play), widget);
    auto* cancel = new QPushButton(TextOf(Text::Cancel), widget);
    // Enter presses the button that has the focus.
    for (QPushButton* button : {play, cancel})
        button->setAutoDefault(true);
    Notify::ReportClicks(play, kPlayButton);
    Notify::ReportClicks(cancel, kCancelButton);
    pages_[page].play = play;
    pages_[page].cancel = cancel;
    switch (page) {
        case 0:
            InitPlayers();
            break;
        case 1:
            InitChips();
            break;
        case 2:
            InitDictionary();
            break;
        default:
            InitOther();
            break;
    }
    // Placed only now, because the new controls did not exist when the sheet was last laid out.
    PlaceControls();
    // Qt keeps a child hidden when it is added to a parent that is already visible, so the new
    // controls are shown explicitly.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->show();
}

// The identifier becomes the command code in HandleMessage. Only the two player types are acted on
// at once; the other lists are simply read by Apply.
QComboBox* SettingsDlg::MakeCombo(QWidget* page, int id) {
    auto* combo = new QComboBox(page);
    combo->setMaxVisibleItems(8);
    Notify::ReportSelections(combo, id);
    return combo;
}

void SettingsDlg::InitPlayers() {
    QWidget* page = pages_[0].widget;
    firstType_ = MakeCombo(page, kFirstType);
    secondType_ = MakeCombo(page, kSecondType);
    firstName_ = new QLineEdit(page);
    secondName_ = new QLineEdit(page);
    // Ties each row's controls to its fields of the copy, so that one loop serves both players;
    // ReadPlayers uses the same arrangement to write back.
    const struct {
        QComboBox* type;
        QLineEdit* name;
        const SeatSetting& typeCopy;
        const std::string& nameCopy;
    } rows[] = {{firstType_, firstName_, copy_.firstPlayer, copy_.firstPlayerName},
                {secondType_, secondName_, copy_.secondPlayer, copy_.secondPlayerName}};
    for (int row = 0; row < 2; ++row) {
        const auto& r = rows[row];
        r.name->setMaxLength(kNameLength);
        // Item 0 is the human and item 1 the computer; PlayerTypeChanged and ReadPlayers rely on
        // this order.
        r.type->addItem(TextOf(Text::Human));
        r.type->addItem(TextOf(Text::Computer));
        const bool human = r.typeCopy == SeatKind::Human;
        r.type->setCurrentIndex(human ? 0 : 1);
        r.name->setEnabled(human);
        r.name->setText(Wide(r.nameCopy));
        // A computer is named after its row, whatever name the copy holds.
        if (!human) ShowComputerName(row + 1);
    }
    // The focus starts on the tabs, not in a name field.
    if (tabs_) tabs_->setFocus();
}

void SettingsDlg::InitChips() {
    QWidget* page = pages_[1].widget;
    handSize_ = MakeCombo(page, kHandSize);
    for (const int size : kHandSizes)
        handSize_->addItem(QString::number(size));
    // A combo box selects its first item by itself. Clearing that leaves nothing selected when the
    // copy's hand size is not in the list.
    handSize_->setCurrentIndex(-1);
    const QString hand = QString::number(copy_.rackSize);
    for (int i = 0; i < handSize_->count(); ++i) {
        // The item's position, not its number, is what ReadChips reads: a rack of 6 selects item
        // 1.
        if (handSize_->itemText(i).startsWith(hand)) {
            handSize_->setCurrentIndex(i);
            break;
        }
    }
    poolSize_ = MakeCombo(page, kPoolSize);
    for (const int text : {Text::PoolNotMany, Text::PoolMany, Text::PoolPlenty})
        poolSize_->addItem(TextOf(text));
    // The copy stores the list position itself. One beyond the three entries selects nothing, and
    // ReadChips then leaves the copy as it is.
    poolSize_->setCurrentIndex(copy_.bagSize < poolSize_->count() ? copy_.bagSize : -1);
}

// The tick boxes are given no text: PaintPage draws their labels, and HandleMessage passes a tap
// on a label to the box.
void SettingsDlg::InitDictionary() {
    QWidget* page = pages_[2].widget;
    language_ = MakeCombo(page, kLanguage);
    language_->addItem(TextOf(Text::English));
    language_->addItem(TextOf(Text::Russian));
    // A language other than English shows as the second item, the same two-way choice that
    // ReadDictionary makes.
    language_->setCurrentIndex(copy_.language == LanguageKind::English ? 0 : 1);
    useMyDictionary_ = new TickBox(page);
    useMyDictionary_->setChecked(copy_.useCustomDictionary);
    Notify::ReportClicks(useMyDictionary_, kUseMyDictionary);
    avoidOffensive_ = new TickBox(page);
    avoidOffensive_->setChecked(copy_.avoidOffensiveWords);
    Notify::ReportClicks(avoidOffensive_, kAvoidOffensive);
}

void SettingsDlg::InitOther() {
    QWidget* page = pages_[3].widget;
    difficulty_ = MakeCombo(page, kDifficulty);
    for (const int text : {Text::Easy, Text::Normal, Text::Hard, Text::Expert})
        difficulty_->addItem(TextOf(text));
    const int level = static_cast<int>(copy_.level);
    // Levels count from 1 and list items from 0, so level 3 selects item 2. A level outside 1 to 4
    // selects nothing and survives Apply unchanged.
    difficulty_->setCurrentIndex(level >= 1 && level <= 4 ? level - 1 : -1);

    // Kept as a member, because ReadOther turns the selected position back into a file name with
    // this same list.
    tableFiles_ = Settings::Instance().ListTableFiles();
    // Gone while the program ran: the failure report that ends it says what is missing.
    if (tableFiles_.empty()) throw ETableFile(NarrowText(Text::NoTableFiles));
    table_ = MakeCombo(page, kTable);
    int selected = -1;
    for (std::size_t i = 0; i < tableFiles_.size(); ++i) {
        const std::string& file = tableFiles_[i];
        // The player sees a display name, while the match with the copy goes by file name; items
        // therefore must be added in the order of tableFiles_.
        table_->addItem(Wide(TableDisplayName(file, TextTable::Instance())));
        if (selected < 0 && file == copy_.table) selected = static_cast<int>(i);
    }
    if (selected < 0) {
        // The table of the copy is gone: the first one takes its place.
        copy_.table = tableFiles_.front();
        selected = 0;
    }
    table_->setCurrentIndex(selected);
}

// Rows count from 1 here. Row 2 gets the text for a computer followed by "2", in a field that
// cannot be edited.
void SettingsDlg::ShowComputerName(int row) {
    QLineEdit* name = row == 1 ? firstName_ : secondName_;
    if (!name) return;
    name->setEnabled(false);
    name->setText(Wide(NarrowText(Text::Computer) + Digit(row)));
}

// Switching to the computer overwrites the name field, so a name typed but not confirmed is lost.
// Switching back shows the copy's name, or the text for a human with the row number.
void SettingsDlg::PlayerTypeChanged(int row) {
    QComboBox* type = row == 1 ? firstType_ : secondType_;
    QLineEdit* name = row == 1 ? firstName_ : secondName_;
    if (!type || !name) return;
    if (type->currentIndex() == 1) {
        ShowComputerName(row);
        return;
    }
    name->setEnabled(true);
    // The remembered name comes back only for a player who was a human when last confirmed.
    const bool remembered =
        row == 1 ? copy_.firstPlayer != SeatKind::Computer : copy_.secondPlayer == SeatKind::Human;
    const std::string& copyName = row == 1 ? copy_.firstPlayerName : copy_.secondPlayerName;
    name->setText(Wide(remembered ? copyName : NarrowText(Text::Human) + Digit(row)));
}

Window* SettingsDlg::FindByHandle(WindowHandle handle) {
    if (!IsOpen() || !handle) return nullptr;
    // The tabs, pages and controls are all descendants of the handle, so one ancestor test covers
    // them; the handle is not its own ancestor and is compared separately.
    return handle == GetHandle() || GetHandle()->isAncestorOf(handle) ? this : nullptr;
}

// Serves the sheet's window and its four pages. The painter's device tells which of them is being
// painted, so the painter has to be opened on the page widget itself.
void SettingsDlg::Paint(QPainter& painter, const QRect&) {
    for (int page = 0; page < kPageCount; ++page) {
        if (pages_[page].widget && painter.device() == pages_[page].widget.data()) {
            PaintPage(page, painter);
            return;
        }
    }
    // The sheet's own window lies under the tab widget; only its edges can show.
    picture_.DrawStretched(0, painter, 0, 0, GetHandle()->width(), GetHandle()->height());
}

// Labels use design pixels and controls use dialog units, and the two have to agree. At scale 1
// the rows of controls start at 10, 25 and 40 units, which is 33, 84 and 135 pixels, next to
// labels at 35, 85 and 135.
void SettingsDlg::PaintPage(int page, QPainter& painter) {
    picture_.DrawDesign(0, painter, 0, 0);
    QFont font = painter.font();
    font.setPixelSize(FontPixels());
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(DialogLook::kTextColour));
    painter.setBackgroundMode(Qt::TransparentMode);
    const Labels labels = kPageLabels[page];
    // Page 0 has zeros in kPageLabels, so its row numbers are written here and the text table is
    // not asked.
    const QString row1 = page == 0 ? QString("1.") : TextOf(labels.row1);
    const QString row2 = page == 0 ? QString("2.") : TextOf(labels.row2);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.drawText(LabelRect(10, 35, 250, 75), flags, row1);
    // The check box of page 2 stands at the left of its label.
    const QRect row2Rect = page == 2
                               ? LabelRect(kMyDictionaryLabel.left(), kMyDictionaryLabel.top(),
                                           kMyDictionaryLabel.right(), kMyDictionaryLabel.bottom())
                               : LabelRect(10, 85, 250, 125);
    painter.drawText(row2Rect, flags, row2);
    if (page == kThirdRowPage) {
        painter.drawText(LabelRect(kAvoidOffensiveLabel.left(), kAvoidOffensiveLabel.top(),
                                   kAvoidOffensiveLabel.right(), kAvoidOffensiveLabel.bottom()),
                         flags, TextOf(Text::AvoidOffensiveOption));
    }
}

void SettingsDlg::HandleMessage(int code, WParam wParam, LParam) {
    switch (code) {
        // Commands of the frame arrive here with the button in the low word, unlike those of the
        // sheet's own controls, which have codes of their own.
        case Message::Command:
            // The title strip's OK: the sheet closes as with Play; Escape is Cancel.
            if (LowWord(wParam) == IdOk && IsOpen()) Finish();
            if (LowWord(wParam) == IdCancel) Cancel();
            break;
        case kPlayButton:
            Finish();
            break;
        case kCancelButton:
            Cancel();
            break;
        case kFirstType:
        case kSecondType:
            // Other notices of these two lists are ignored; only a finished choice may overwrite a
            // name field.
            if (Notify::HighWord(wParam) == Notify::SelectionDone) {
                PlayerTypeChanged(code == kFirstType ? 1 : 2);
            }
            break;
        case kTabs:
            // Takes the page from the tab widget rather than from the message, so the page filled
            // is the one now in front.
            if (tabs_) PageChanged(tabs_->currentIndex());
            break;
        case Message::LButtonUp:
            // A tap on the label of a check box toggles it, as on its box.
            if (shownPage_ == 2 && pages_[2].widget) {
                // Brings the tap back to design pixels. At scale 1.5 a tap at (150, 150) becomes
                // (100, 100), inside the first label. The labels lie apart, from 85 to 125 and
                // from 135 to 175, so one tap toggles at most one box.
                const QPoint at = StylusPosition(pages_[2].widget) / SheetScale();
                if (useMyDictionary_ && kMyDictionaryLabel.contains(at)) useMyDictionary_->click();
                if (avoidOffensive_ && kAvoidOffensiveLabel.contains(at)) avoidOffensive_->click();
            }
            break;
        case Message::Help:
            HelpLauncher(HelpAnchor::OptionDescription);
            break;
        default:
            break;
    }
}

// The one way out of the sheet, for Play, the title strip's OK and Cancel. The order matters: the
// controls are read before they are forgotten, and the game starts after the sheet has closed.
void SettingsDlg::Finish() {
    if (!IsOpen()) return;
    // Play ends the game being played: a slip must not throw it away. Cancel keeps the sheet
    // open with the choices made.
    if (applyOnClose_ && game_.IsRunning() &&
        MessageBoxes::Show(GetHandle(), TextOf(Text::EndGameQuestion), TextOf(Text::NewGameCaption),
                           BoxOkCancel | BoxIconWarning) != AnswerOk) {
        // applyOnClose_ is still true here, so the next Play asks and applies again.
        return;
    }
    // The choice is held in a local, since the flag is cleared before the work starts but is
    // needed again at the end.
    const bool apply = applyOnClose_;
    applyOnClose_ = false;
    if (apply) Apply();
    SoftKeyboard::Lower();
    // Open replaced the strip's title with the sheet's caption; the frame's own title comes back.
    if (DeviceFrame* frame = DeviceFrame::Current()) frame->Title()->SetTitle(frame->windowTitle());
    // The button being clicked belongs to the sheet: it goes once its click has been handled.
    if (tabs_) {
        tabs_->hide();
        tabs_->deleteLater();
    }
    // The tab widget lives on until the event loop deletes it, so the pointers are dropped now and
    // a late message or Relayout finds nothing to touch.
    ForgetControls();
    Close();
    if (apply) {
        // Asked afresh instead of remembered from the question above, as the game may have ended
        // in the meantime.
        if (game_.IsRunning()) game_.StopGame();
        game_.StartGame();
    }
}

// A page never shown has no controls, and its part of the copy stays as it was.
void SettingsDlg::Apply() {
    if (visited_[3]) ReadOther();
    if (visited_[1]) ReadChips();
    if (visited_[2]) ReadDictionary();
    if (visited_[0]) ReadPlayers();
    Settings& settings = Settings::Instance();
    // The sheet does not edit it; the games window may have set it since the sheet was made.
    copy_.keepGames = settings.KeepGames();
    // Has to come before Finish calls StartGame, which takes the pending settings.
    settings.SetPending(copy_);
    // Kept at once, not only at the end of the program: a killed program keeps the choices. A
    // file that cannot be written is reported when the program ends.
    settings.SaveChosenSettings();
}

void SettingsDlg::ReadOther() {
    const int difficulty = difficulty_ ? difficulty_->currentIndex() : -1;
    // The reverse of InitOther: item 0 is level 1. Without a selection the copy keeps its level.
    if (difficulty >= 0) copy_.level = static_cast<Level>(difficulty + 1);
    const int table = table_ ? table_->currentIndex() : -1;
    if (table >= 0 && table < static_cast<int>(tableFiles_.size()))
        copy_.table = tableFiles_[table];
}

void SettingsDlg::ReadChips() {
    // A pool size outside the list keeps the copy rather than storing an impossible index.
    const int pool = poolSize_ ? poolSize_->currentIndex() : -1;
    if (pool >= 0) copy_.bagSize = pool;
    const int hand = handSize_ ? handSize_->currentIndex() : -1;
    // Mirrors kHandSizes by position, so a change to that list needs one here. No selection ends
    // as 7.
    copy_.rackSize = hand == 0 ? 5 : hand == 1 ? 6 : 7;
}

// The reverse of InitDictionary; a position other than 0, including none, is stored as Russian.
void SettingsDlg::ReadDictionary() {
    if (language_) {
        copy_.language =
            language_->currentIndex() == 0 ? LanguageKind::English : LanguageKind::Russian;
    }
    if (useMyDictionary_) copy_.useCustomDictionary = useMyDictionary_->isChecked();
    if (avoidOffensive_) copy_.avoidOffensiveWords = avoidOffensive_->isChecked();
}

// Writes through references into copy_, so each row's kind and name are stored as soon as they are
// read.
void SettingsDlg::ReadPlayers() {
    struct Row {
        QComboBox* type;
        QLineEdit* name;
        SeatSetting& typeCopy;
        std::string& nameCopy;
    } rows[] = {{firstType_, firstName_, copy_.firstPlayer, copy_.firstPlayerName},
                {secondType_, secondName_, copy_.secondPlayer, copy_.secondPlayerName}};
    for (int row = 0; row < 2; ++row) {
        Row& r = rows[row];
        if (!r.type || !r.name) continue;
        // A computer gets its standard name from its row, whatever the field shows; the former
        // human name is not kept.
        if (r.type->currentIndex() != 0) {
            r.typeCopy = SeatKind::Computer;
            r.nameCopy = NarrowText(Text::Computer) + Digit(row + 1);
            continue;
        }
        r.typeCopy = SeatKind::Human;
        // Cut to 20 characters before conversion. An empty name becomes the text for a human and
        // the row number; one made of spaces is not empty and is stored as typed.
        r.nameCopy = Narrow(r.name->text().left(20));
        if (r.nameCopy.empty()) r.nameCopy = NarrowText(Text::Human) + Digit(row + 1);
    }
}

// Clears pointers and deletes nothing, since the tab widget owns the controls. Without a shown
// page, a tap no longer reaches the label test in HandleMessage. visited_ is left for Open to
// reset.
void SettingsDlg::ForgetControls() {
    tabs_ = nullptr;
    for (PageParts& parts : pages_)
        parts = PageParts{};
    firstType_ = secondType_ = poolSize_ = handSize_ = language_ = table_ = difficulty_ = nullptr;
    firstName_ = secondName_ = nullptr;
    useMyDictionary_ = avoidOffensive_ = nullptr;
    shownPage_ = -1;
}

// The pages depend on the screen's measures, so a new size means placing and styling all of their
// controls again.
void SettingsDlg::Relayout() {
    FullScreenWindow::Relayout();
    PlaceControls();
}

// Runs after the tabs are built, after a page is filled and on a new layout, so it has to cope
// with pages that have no controls yet. Without a sheet it does nothing.
void SettingsDlg::PlaceControls() {
    if (!tabs_ || !GetHandle()) return;
    const ScreenMetrics& metrics = CurrentMetrics();
    const int font = FontPixels();
    tabs_->setGeometry(GetHandle()->rect());
    // The tabs take the place of the menu bar, so a page is exactly the work area.
    const int tabHeight = std::max(16, metrics.menuBarHeight);
    // A quarter of the width for each tab: 120 pixels on a window 480 wide.
    const int tabWidth = GetHandle()->width() / kPageCount;
    tabs_->setStyleSheet(
        QString("QTabWidget::pane { border: none; }"
                "QTabBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eef2f8,"
                " stop:1 #d5deec); }"
                "QTabBar::tab { height: %1px; width: %2px; color: #1b2f55; font-size: %3px;"
                " border: none; border-top: 1px solid #7d93b8; padding: 0; margin: 0;"
                " background: transparent; }"
                "QTabBar::tab:selected { background: white; border-top: 3px solid #2f6dc4;"
                " font-weight: bold; }")
            .arg(tabHeight)
            .arg(tabWidth)
            .arg(font));
    const QString controls = DialogLook::ControlStyle(font);
    for (int page = 0; page < kPageCount; ++page) {
        if (QWidget* widget = pages_[page].widget) widget->setStyleSheet(controls);
        const float buttonsTop = page == kThirdRowPage ? kThirdRowButtonsTop : kButtonsTop;
        Place(pages_[page].play, Units(10, buttonsTop, 40, 10));
        Place(pages_[page].cancel, Units(60, buttonsTop, 40, 10));
    }
    // Rectangles are relative to the control's own page, so lists on different pages share the
    // same place. Each pair stands on rows 10 and 25, beside the labels of PaintPage.
    Place(firstType_, Units(15, 10, 50, 11));
    Place(firstName_, Units(70, 10, 50, 11));
    Place(secondType_, Units(15, 25, 50, 11));
    Place(secondName_, Units(70, 25, 50, 11));
    Place(poolSize_, Units(65, 10, 50, 11));
    Place(handSize_, Units(65, 25, 50, 11));
    Place(language_, Units(65, 10, 50, 11));
    Place(table_, Units(65, 10, 50, 11));
    Place(difficulty_, Units(65, 25, 50, 11));
    // The boxes end 14 units from the left, 47 pixels at scale 1, clear of their labels, which
    // start at 60.
    Place(useMyDictionary_, Units(4, 25, 10, 10));
    Place(avoidOffensive_, Units(4, 40, 10, 10));
}

}  // namespace Tessarix
