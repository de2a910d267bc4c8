#pragma once
// The dictionary editor, "My dictionary": the player's own word lists of both languages
// (english.cus and russian.cus in the installation folder), one language at a time.
//
//   My dictionary               [english v]
//   +-------------------------------------+
//   | QOPH                                |
//   | ZAX                                 |
//   +-------------------------------------+
//   [   Add   ]  [   Edit   ]  [  Delete  ]
//                               [  Cancel  ]
//
// Opening loads both lists afresh (every non-empty line a word, sorted by byte value) and shows
// the list of the game language. Add and Edit open the word box (EnterWordDlg), which hands an
// accepted word, or on Cancel the word being changed, back through InsertWord; Delete removes
// the selected word at once. Changes live in memory until the title strip's OK closes the
// editor, which rewrites both files, each through a file beside it renamed over the old one, and
// tells whoever listens (a running game takes the words from then on); Cancel closes it and
// changes nothing. A file that cannot be written is named with the reason, and the editor stays
// open with its words.
// The list box always shows the list of the language chosen in the combo box, in the list's
// order, so row i of the box is word i of the list. Without a pointer: the list has the focus
// on opening, Insert adds, Enter edits and Delete deletes the chosen word, Tab goes on to the
// buttons and the language, and Enter or Escape is OK.

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "gui/FullScreenWindow.h"
#include "gui/ImageStrip.h"

namespace Tessarix {

class EnterWordDlg;

class DictionaryEditor : public GuiPrimitives::FullScreenWindow {
public:
    // Command identifiers of the controls.
    static constexpr int kLanguage = 1101;
    static constexpr int kWords = 1102;
    static constexpr int kAdd = 1103;
    static constexpr int kEdit = 1104;
    static constexpr int kDelete = 1105;
    static constexpr int kCancel = 1106;

    explicit DictionaryEditor(GuiPrimitives::Window* mainWindow);

    // Loads the picture (ECreateResource without it) and creates the window and its controls,
    // hidden.
    void Create();
    // The word box that Add and Edit open (not owned).
    void SetWordBox(EnterWordDlg* wordBox) { wordBox_ = wordBox; }
    // Called once OK has written both lists and closed the editor.
    void SetSavedHandler(std::function<void()> saved) { saved_ = std::move(saved); }
    // Loads both lists and shows the editor over the main window with the title strip's OK.
    void Open();

    // A word from the word box: appended to the list of the chosen language, which is sorted
    // and shown again. An empty word is ignored.
    void InsertWord(const std::string& word);
    // "english" for the combo box's first item, else "russian".
    std::string ChosenLanguage() const;
    const std::vector<std::string>& Words(const std::string& language) const;
    bool HasWord(const std::string& language, const std::string& word) const;

    // The controls, handed out only for the tests, which tap them as a player does.
    QComboBox* LanguageBox() const { return language_; }
    QListWidget* WordList() const { return words_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* EditButton() const { return edit_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* CancelButton() const { return cancel_; }

    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override;
    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    void Relayout() override;

private:
    std::vector<std::string>& ListOf(const std::string& language);
    void Load();
    // Writes both lists; false when one could not be written, which the player has been told.
    bool Save();
    void Finish();
    void Cancel();
    void ShowWords();
    void Add();
    void Edit();
    void Delete();
    void PlaceControls();
    float Scale() const;

    GuiPrimitives::ImageStrip picture_;
    std::vector<std::string> english_;
    std::vector<std::string> russian_;
    EnterWordDlg* wordBox_ = nullptr;
    QPointer<QComboBox> language_;
    QPointer<QListWidget> words_;
    QPointer<QPushButton> add_;
    QPointer<QPushButton> edit_;
    QPointer<QPushButton> delete_;
    QPointer<QPushButton> cancel_;
    std::function<void()> saved_;
};

}  // namespace Tessarix
