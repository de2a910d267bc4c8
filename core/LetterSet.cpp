#include "core/LetterSet.h"

#include "core/Cell.h"
#include "core/Cp1251.h"

namespace Tessarix {

LetterSet::LetterSet(std::string alphabet, std::vector<int> values, std::vector<int> pool0,
                     std::vector<int> pool1, std::vector<int> pool2)
    : alphabet_(std::move(alphabet)),
      values_(std::move(values)),
      counts_{std::move(pool0), std::move(pool1), std::move(pool2)} {
    for (int& code : codeOf_)
        code = -1;
    for (int i = 0; i < Length(); ++i)
        codeOf_[static_cast<unsigned char>(alphabet_[i])] = i;
    codeOf_[static_cast<unsigned char>('*')] = JokerCode();
}

const LetterSet& LetterSet::English() {
    static const LetterSet set(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        // A  B  C  D  E  F  G  H  I  J  K  L  M  N  O  P   Q  R  S  T  U  V  W  X  Y   Z
        {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10},
        {5, 1, 1, 3, 8, 1, 2, 1, 5, 1, 1, 3, 1, 4, 5, 1, 1, 4, 3, 4, 3, 1, 1, 1, 1, 1, 2},
        {9, 2, 2, 4, 12, 2, 3, 2, 9, 1, 1, 4, 2, 6, 8, 2, 1, 6, 4, 6, 4, 2, 2, 1, 2, 1, 2},
        {14, 3, 3, 7, 20, 3, 5, 3, 14, 2, 2, 7, 3, 10, 13, 3, 2, 10, 7, 10, 7, 3, 3, 2, 3, 2, 5});
    return set;
}

const LetterSet& LetterSet::Russian() {
    static const LetterSet set(Utf8ToCp1251("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"),
                               // А  Б  В  Г  Д  Е  Ж  З  И  Й  К  Л  М  Н  О  П  Р  С  Т  У   Ф  Х
                               // Ц  Ч   Ш   Щ   Ъ Ы  Ь   Э   Ю  Я
                               {1, 3, 2, 3, 2,  1, 5,  5, 1,  2,  2,  2, 2, 1,  1,  2,
                                2, 2, 2, 3, 10, 5, 10, 5, 10, 10, 10, 5, 5, 10, 10, 3},
                               {6, 2, 3, 2, 3, 5, 1, 1, 5, 2, 4, 2, 3, 5, 6, 4, 4,
                                4, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 2, 2},
                               {10, 3, 5, 3, 5, 9, 2, 2, 8, 4, 6, 4, 5, 8, 10, 6, 6,
                                6,  5, 3, 1, 2, 1, 2, 1, 1, 1, 2, 2, 1, 1, 3,  3},
                               {16, 5, 8, 5, 8, 14, 3, 3, 13, 6, 10, 6, 8, 13, 16, 10, 10,
                                10, 8, 4, 2, 3, 2,  3, 2, 2,  1, 3,  2, 2, 2,  5,  6});
    return set;
}

char LetterSet::ShownLetter(int code) const {
    if (code == JokerCode()) return '*';
    if (code < 0 || code > JokerCode()) return ' ';
    return alphabet_[code];
}

int LetterSet::LetterCode(char letter) const {
    return codeOf_[static_cast<unsigned char>(letter)];
}

int LetterSet::LetterValue(char letter) const {
    const int code = LetterCode(letter);
    return code >= 0 && code < Length() ? values_[code] : 0;
}

int LetterSet::SquareValue(int value) const {
    return LetterValue(ShownLetter(CellLetter(value)));
}

}  // namespace Tessarix
