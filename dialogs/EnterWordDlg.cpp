/*
 * Takes one word for the editor's lists and hands it back through InsertWord. Confirm passes on
 * the word typed once Refusal finds nothing against it; Cancel passes back the word the box was
 * opened with.
 */
#include "dialogs/EnterWordDlg.h"

#include "core/Exceptions.h"
#include "core/LetterSet.h"
#include "dialogs/DictionaryEditor.h"
#include "dictionary/Dictionary.h"
#include "gui/Application.h"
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

const LetterSet& LettersOf(const std::string& language) {
    return language == "english" ? LetterSet::English() : LetterSet::Russian();
}

WindowHandle RootHandle() {
    const Application* application = Application::Current();
    return application && application->Root() ? application->Root()->GetHandle() : nullptr;
}

}  // namespace

EnterWordDlg::EnterWordDlg(DictionaryEditor& editor)
    : EntryBoxWindow(&editor, "TessarixEnterWordDlg", kDesignWidth, kEditLimit, kLongestWord,
                     HelpAnchor::EditDictionary),
      editor_(editor) {}

void EnterWordDlg::OpenFor(const std::string& word, const std::string& language) {
    // When a word is being edited, the editor has already taken it out of its list, so this copy
    // is what Cancel restores.
    startingWord_ = word;
    language_ = language;
    const QString caption = TextOf(word.empty() ? Text::AddWord : Text::EditWord);
    box_.Open(caption, Wide(word), 25, language_, {RootHandle(), editor_.GetHandle()});
}

void EnterWordDlg::Confirm() {
    const QString text = box_.Text();
    if (text.isEmpty()) return;
    // Capitals come first, because the checks compare exact bytes: "zax" is tested and stored as
    // "ZAX".
    const QString word = text.toUpper();
    const QString refusal = Refusal(word);
    if (!refusal.isEmpty()) {
        box_.Refuse(refusal);
        return;
    }
    box_.Close();
    editor_.InsertWord(Narrow(word));
}

// Returns the text to show, or an empty string if the word is accepted. The cheap tests run first,
// so the dictionary is loaded only for a word of valid letters. Expects a word that is not empty
// and is already in capitals.
QString EnterWordDlg::Refusal(const QString& word) const {
    if (word.size() == 1) return TextOf(Text::WordTooSmall);
    const std::string narrow = Narrow(word);
    const std::string& alphabet = LettersOf(language_).Alphabet();
    for (const char c : narrow) {
        if (alphabet.find(c) == std::string::npos) return TextOf(Text::IncorrectLetter);
    }
    const QString inDictionary =
        TextOf(Text::WordPrefix) + word + TextOf(Text::InGeneralDictionary);
    {
        // Loaded for this check only: the box holds no dictionary between words.
        Dictionary general;
        const std::string file = language_ == "english" ? "english.dic" : "russian.dic";
        try {
            general.Load(Settings::Instance().InstallFolder() + file);
        } catch (const EDictFile& failure) {
            // The word cannot be checked; the editor's unsaved lists must not be lost for it.
            return Wide(failure.Message());
        }
        if (general.Contains(narrow)) return inDictionary;
    }
    // A word being edited is out of the list by now, so confirming it unchanged is not refused as
    // its own duplicate.
    if (editor_.HasWord(language_, narrow)) return inDictionary;
    return {};
}

void EnterWordDlg::Cancel() {
    box_.Close();
    // After Add the starting word is empty and InsertWord ignores it, so nothing is added.
    editor_.InsertWord(startingWord_);
}

void EnterWordDlg::CancelEntry() {
    // The editor calls this whenever it closes or saves; without the check, a box already closed
    // would insert its starting word a second time.
    if (IsOpen()) Cancel();
}

}  // namespace Tessarix
