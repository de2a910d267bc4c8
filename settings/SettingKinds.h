#pragma once
// The kinds that settings.ini names in words, and the computer's level. Each value is read once,
// when the file is loaded; everything else asks the kind, never the text.
//
//   FirstPlayer=computer      SeatKind::Computer
//   Language=russian          LanguageKind::Russian
//   Language=Russian          LanguageKind::Unknown, kept as "Russian"
//
// A text that names no kind is kept as it was read, so that saving writes it back unchanged.
// How an unknown value plays is each reader's rule, as it always was:
//   seat:      the game seats a human; the settings sheet shows a computer;
//   language:  the game takes the English letters and help; the interface texts, the settings
//              sheet and the dictionary editor take Russian.

#include <string>
#include <string_view>

namespace Tessarix {

enum class SeatKind { Human, Computer, Unknown };
enum class LanguageKind { English, Russian, Unknown };

// The computer's level. Any other number is kept as read: below 1 plays as easy, above 4 as
// normal.
enum class Level : int { Easy = 1, Normal = 2, Hard = 3, Expert = 4 };

// The words of settings.ini; every other text reads as Unknown.
constexpr std::string_view NameOf(SeatKind kind) {
    return kind == SeatKind::Human ? "human" : kind == SeatKind::Computer ? "computer" : "";
}
constexpr std::string_view NameOf(LanguageKind kind) {
    return kind == LanguageKind::English   ? "english"
           : kind == LanguageKind::Russian ? "russian"
                                           : "";
}

// A kind read from its text, with the text itself. Unknown is the last kind of each enum.
template <typename KindType>
class TextSetting {
public:
    // The value of an empty text.
    TextSetting() = default;
    // A known kind, named by its word.
    TextSetting(KindType kind) : kind_(kind), text_(NameOf(kind)) {}  // NOLINT: a kind is a value

    // Exact words only: case and blanks count.
    static TextSetting Read(std::string_view text) {
        for (int k = 0; k < static_cast<int>(KindType::Unknown); ++k) {
            if (text == NameOf(static_cast<KindType>(k)))
                return TextSetting(static_cast<KindType>(k));
        }
        TextSetting unknown;
        unknown.text_ = std::string(text);
        return unknown;
    }

    // What settings.ini holds: the kind's word, or the text as read.
    const std::string& Text() const { return text_; }

    bool operator==(const TextSetting&) const = default;
    bool operator==(KindType kind) const { return kind_ == kind; }

private:
    KindType kind_ = KindType::Unknown;
    std::string text_;
};

using SeatSetting = TextSetting<SeatKind>;
using LanguageSetting = TextSetting<LanguageKind>;

}  // namespace Tessarix
