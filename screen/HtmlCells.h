#pragma once
// The small pieces of the rich text that the scoresheet and the review are written in.

#include <QString>

#include <string>

#include "gui/WideText.h"
#include "settings/TextTable.h"

namespace Tessarix::HtmlCells {

// A Windows-1251 text, escaped for rich text.
inline QString Escaped(const std::string& narrow) {
    return GuiPrimitives::Wide(narrow).toHtmlEscaped();
}

// An interface text, escaped for rich text.
inline QString TextOf(int number) {
    return Escaped(TextTable::Instance().GetText(number));
}

// One cell of a table row.
inline QString Cell(const QString& text, const char* align = "left") {
    return QString("<td align=\"%1\">%2</td>").arg(align, text);
}

}  // namespace Tessarix::HtmlCells
