#include "dialogs/DictionaryEditor.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

#include "dialogs/ControlCommands.h"
#include "dialogs/DialogLook.h"
#include "dialogs/EnterWordDlg.h"
#include "dialogs/SaveFailure.h"
#include "dictionary/UserWords.h"
#include "gui/HelpLauncher.h"
#include "gui/ScreenMetrics.h"
#include "gui/WideText.h"
#include "resources/PictureNumbers.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

constexpr int kPicture = Pictures::kSheetBackground;
// The controls need this much of the design canvas's height (Cancel ends at 410).
constexpr float kDesignHeightUsed = 425.0f;

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

// The width at which the box's text field shows its longest item whole: the box's own style
// decides how much of the box the arrow and the padding take.
int WidthForLongestItem(const QComboBox& box) {
    int longest = 0;
    for (int item = 0; item < box.count(); ++item)
        longest = std::max(longest, box.fontMetrics().horizontalAdvance(box.itemText(item)));
    QStyleOptionComboBox option;
    option.initFrom(&box);
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    // The label is drawn one pixel in from each side of the field.
    return box.width() - field.width() + longest + 2;
}

QRect Scaled(float scale, int x, int y, int width, int height) {
    return QRect(static_cast<int>(x * scale), static_cast<int>(y * scale),
                 static_cast<int>(width * scale), static_cast<int>(height * scale));
}

// The list's keys: Insert is Add, Enter Edit and Delete Delete, for a player without a pointer.
class ListKeys : public QObject {
public:
    ListKeys(QObject* parent, QPushButton* add, QPushButton* edit, QPushButton* remove)
        : QObject(parent), add_(add), edit_(edit), remove_(remove) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        QPushButton* button = nullptr;
        switch (key->key()) {
            case Qt::Key_Insert:
                button = add_;
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                button = edit_;
                break;
            case Qt::Key_Delete:
                button = remove_;
                break;
            default:
                return false;
        }
        // The word the keys moved to is the one meant, chosen or not.
        auto* list = qobject_cast<QListWidget*>(watched);
        if (button != add_ && list && list->selectedItems().isEmpty() && list->currentItem()) {
            list->currentItem()->setSelected(true);
        }
        if (button) button->click();
        return true;
    }

private:
    QPointer<QPushButton> add_;
    QPointer<QPushButton> edit_;
    QPointer<QPushButton> remove_;
};

}  // namespace

DictionaryEditor::DictionaryEditor(Window* mainWindow)
    : FullScreenWindow(mainWindow, "TessarixWinnerBoard", "Vellora"), picture_(480, 540) {}

void DictionaryEditor::Create() {
    picture_.Add(kPicture);
    CreateOnFrame();
    QWidget* handle = GetHandle();
    language_ = new QComboBox(handle);
    words_ = new QListWidget(handle);
    words_->setSelectionMode(QAbstractItemView::SingleSelection);
    words_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    words_->setUniformItemSizes(true);
    add_ = new QPushButton(handle);
    edit_ = new QPushButton(handle);
    delete_ = new QPushButton(handle);
    cancel_ = new QPushButton(handle);
    Notify::ReportSelections(language_, kLanguage);
    Notify::ReportClicks(add_, kAdd);
    Notify::ReportClicks(edit_, kEdit);
    Notify::ReportClicks(delete_, kDelete);
    Notify::ReportClicks(cancel_, kCancel);
    // Enter presses the button that has the focus.
    words_->installEventFilter(new ListKeys(words_, add_, edit_, delete_));
    for (QPushButton* button : {add_.data(), edit_.data(), delete_.data(), cancel_.data()})
        button->setAutoDefault(true);
    PlaceControls();
}

void DictionaryEditor::Open() {
    Load();
    language_->clear();
    language_->addItem(TextOf(Text::English));
    language_->addItem(TextOf(Text::Russian));
    language_->setCurrentIndex(Settings::Instance().Language() == LanguageKind::English ? 0 : 1);
    add_->setText(TextOf(Text::Add));
    edit_->setText(TextOf(Text::Edit));
    delete_->setText(TextOf(Text::Delete));
    cancel_->setText(TextOf(Text::Cancel));
    PlaceControls();  // the texts of this interface language may need other widths
    ShowWords();
    FullScreenWindow::Open(true);
    // The keyboard starts on the list; Tab goes on to the buttons and the language.
    words_->setFocus();
    GetHandle()->update();
}

std::string DictionaryEditor::ChosenLanguage() const {
    return language_ && language_->currentIndex() == 0 ? "english" : "russian";
}

std::vector<std::string>& DictionaryEditor::ListOf(const std::string& language) {
    return language == "english" ? english_ : russian_;
}

const std::vector<std::string>& DictionaryEditor::Words(const std::string& language) const {
    return language == "english" ? english_ : russian_;
}

bool DictionaryEditor::HasWord(const std::string& language, const std::string& word) const {
    const std::vector<std::string>& list = Words(language);
    return std::find(list.begin(), list.end(), word) != list.end();
}

void DictionaryEditor::Load() {
    const Settings& settings = Settings::Instance();
    russian_ = ReadUserWords(settings.UserWordsPathFor("russian"));
    english_ = ReadUserWords(settings.UserWordsPathFor("english"));
    // Byte order, so Cyrillic (0xC0 and up) follows ASCII, as in the game's dictionaries.
    std::sort(russian_.begin(), russian_.end());
    std::sort(english_.begin(), english_.end());
}

bool DictionaryEditor::Save() {
    const Settings& settings = Settings::Instance();
    bool saved = true;
    for (const char* language : {"russian", "english"}) {
        // A list that cannot be written is left as it was on disk, and the player is told why.
        const std::string path = settings.UserWordsPathFor(language);
        std::error_code error;
        if (!WriteUserWords(path, ListOf(language), error)) {
            ShowSaveFailure(GetHandle(), path, error, TextOf(Text::EditsKept));
            saved = false;
        }
    }
    return saved;
}

void DictionaryEditor::ShowWords() {
    const std::vector<std::string>& list = Words(ChosenLanguage());
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(list.size()));
    for (const std::string& word : list)
        shown << Wide(word);
    words_->clear();
    words_->addItems(shown);  // at once: a list of a million words shows in a moment
}

void DictionaryEditor::InsertWord(const std::string& word) {
    if (word.empty()) return;
    std::vector<std::string>& list = ListOf(ChosenLanguage());
    // At its sorted place: a long list is not sorted again for every word.
    const auto at = list.insert(std::upper_bound(list.begin(), list.end(), word), word);
    const int row = static_cast<int>(at - list.begin());
    words_->insertItem(row, Wide(word));
    words_->scrollToItem(words_->item(row));
}

void DictionaryEditor::Add() {
    if (wordBox_) wordBox_->OpenFor("", ChosenLanguage());
}

void DictionaryEditor::Edit() {
    const QList<QListWidgetItem*> selected = words_->selectedItems();
    if (selected.isEmpty()) return;
    const int row = words_->row(selected.front());
    std::vector<std::string>& list = ListOf(ChosenLanguage());
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    const std::string word = list[row];
    delete words_->takeItem(row);
    list.erase(list.begin() + row);
    words_->clearSelection();
    if (wordBox_) {
        wordBox_->OpenFor(word, ChosenLanguage());
    } else {
        InsertWord(word);
    }
}

void DictionaryEditor::Delete() {
    const QList<QListWidgetItem*> selected = words_->selectedItems();
    if (selected.isEmpty()) return;
    const int row = words_->row(selected.front());
    std::vector<std::string>& list = ListOf(ChosenLanguage());
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    delete words_->takeItem(row);
    list.erase(list.begin() + row);
    // No word is chosen after a deletion, so a second tap cannot take the next word by surprise.
    words_->clearSelection();
    words_->setCurrentRow(-1);
}

void DictionaryEditor::Finish() {
    // A word box still open gives its word back first, so that it is saved with the rest.
    if (wordBox_) wordBox_->CancelEntry();
    // The editor stays open with its words when a list could not be saved, so that OK can be
    // pressed again, or the words copied, once the cause is mended.
    if (!Save()) return;
    Settings::Instance().SaveChosenSettings();
    Close();
    if (saved_) saved_();
}

void DictionaryEditor::Cancel() {
    // The word box's word goes back to the lists, which are dropped unsaved all the same.
    if (wordBox_) wordBox_->CancelEntry();
    Close();
}

Window* DictionaryEditor::FindByHandle(WindowHandle handle) {
    if (!IsOpen() || !handle) return nullptr;
    return handle == GetHandle() || GetHandle()->isAncestorOf(handle) ? this : nullptr;
}

void DictionaryEditor::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    picture_.DrawStretched(0, painter, 0, 0, handle->width(), handle->height());
    const float scale = Scale();
    const QRect controls = words_->geometry();
    QFont font = painter.font();
    font.setPixelSize(std::max(9, static_cast<int>(26 * scale)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(DialogLook::kTextColour));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QRect title(controls.left(), static_cast<int>(5 * scale),
                      language_->geometry().left() - controls.left(), language_->height());
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     TextOf(Text::MyDictionary));
}

void DictionaryEditor::HandleMessage(int code, WParam wParam, LParam) {
    switch (code) {
        case Message::Command:
            // OK keeps the changes; Escape is the editor's way back, its Cancel.
            if (LowWord(wParam) == IdOk && IsOpen()) Finish();
            if (LowWord(wParam) == IdCancel && IsOpen()) Cancel();
            break;
        case kLanguage:
            if (Notify::HighWord(wParam) == Notify::SelectionDone) ShowWords();
            break;
        case kAdd:
            Add();
            break;
        case kEdit:
            Edit();
            break;
        case kDelete:
            Delete();
            break;
        case kCancel:
            if (IsOpen()) Cancel();
            break;
        case Message::Help:
            HelpLauncher(HelpAnchor::EditDictionary);
            break;
        default:
            break;
    }
}

void DictionaryEditor::Relayout() {
    FullScreenWindow::Relayout();
    PlaceControls();
}

float DictionaryEditor::Scale() const {
    const QWidget* handle = GetHandle();
    float scale = LongSideScale();
    // On a wide, low screen the design would run off the bottom: it shrinks to fit.
    if (handle && handle->height() > 0) {
        scale = std::min(scale, static_cast<float>(handle->height()) / kDesignHeightUsed);
        scale = std::min(scale, static_cast<float>(handle->width()) / 480.0f);
    }
    return std::max(scale, 0.1f);
}

void DictionaryEditor::PlaceControls() {
    QWidget* handle = GetHandle();
    if (!handle || !words_) return;
    const float scale = Scale();
    // The design's controls span x 5 to 445; the group stands centred in the window.
    const int shift = std::max(0, (handle->width() - static_cast<int>(450 * scale)) / 2);
    const auto place = [&](QWidget* control, int x, int y, int width, int height) {
        control->setGeometry(Scaled(scale, x, y, width, height).translated(shift, 0));
    };
    // The style first: the widths below depend on its font.
    handle->setStyleSheet(DialogLook::ControlStyle(static_cast<int>(20 * scale)));
    place(language_, 280, 5, 160, 40);
    place(words_, 5, 50, 440, 270);
    place(add_, 5, 325, 140, 40);
    place(edit_, 150, 325, 140, 40);
    place(delete_, 300, 325, 140, 40);
    place(cancel_, 300, 370, 140, 40);
    // A language name longer than the design's box ("английский") widens it to the left, into
    // the room the title leaves, so that the name is never cut off.
    QRect box = language_->geometry();
    const int needed = WidthForLongestItem(*language_);
    if (needed > box.width()) {
        box.setLeft(std::max(words_->geometry().left(), box.right() + 1 - needed));
        language_->setGeometry(box);
    }
    handle->update();
}

}  // namespace Tessarix
