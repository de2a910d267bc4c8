#pragma once
// Game text is 8-bit Windows-1251 (ASCII plus Cyrillic); the screen works in UTF-16 and the
// developer tools in UTF-8. These convert at those edges, one character or one text at a time.

#include <string>
#include <string_view>

namespace Tessarix {

// One character. A character that Windows-1251 cannot hold becomes '?'.
char16_t ToWide(char c);
char ToNarrow(char16_t c);

// Whole texts.
std::u16string ToWide(std::string_view text);
std::string ToNarrow(std::u16string_view text);

// UTF-8 files and command lines. Malformed UTF-8 (overlong forms and surrogates included) and
// characters outside Windows-1251 become '?'.
std::string Cp1251ToUtf8(std::string_view text);
std::string Utf8ToCp1251(std::string_view text);

}  // namespace Tessarix
