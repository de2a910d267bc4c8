#pragma once
// The word box: one word for "My dictionary", opened by the dictionary editor to add a word
// (empty, caption "Add word") or to change the selected one (caption "Edit word"). OK checks
// the word and refuses it, in this order, with a warning:
//
//   one letter                               "Word is too small"
//   a character outside the language's 26 / 32 capitals (Ё, digits, ...)   "Incorrect letter"
//   in the general dictionary of the language  "Word <WORD> is in general dictionary"
//   already in the editor's list             the same
//
// (the general dictionary is loaded for each check and let go afterwards). An accepted word, in
// capitals, goes to the editor's list; Cancel gives the starting word back to the editor, so a
// cancelled change keeps the word. Up to 15 characters; the keyboard shows the letters of the
// box's language.

#include <string>

#include "dialogs/EntryBoxWindow.h"
#include "gui/WindowBase.h"

namespace Tessarix {

class DictionaryEditor;

class EnterWordDlg : public EntryBoxWindow<GuiPrimitives::WindowBase> {
public:
    static constexpr int kDesignWidth = 250;
    static constexpr int kEditLimit = 16;
    static constexpr int kLongestWord = 15;

    explicit EnterWordDlg(DictionaryEditor& editor);

    // Shows the box for `word` (empty: a new word) of `language` ("english" or "russian").
    void OpenFor(const std::string& word, const std::string& language);
    bool IsOpen() const { return box_.IsOpen(); }
    // An open box closes as its Cancel button closes it.
    void CancelEntry();
    // The language the word is checked against, for the tests.
    const std::string& BoxLanguage() const { return language_; }

private:
    void Confirm() override;
    void Cancel() override;
    // Why the word (in capitals) is refused, or an empty text when it may be stored.
    QString Refusal(const QString& word) const;

    DictionaryEditor& editor_;
    std::string startingWord_;
    std::string language_ = "english";
};

}  // namespace Tessarix
