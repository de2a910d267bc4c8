/*
 * Converts between narrow game strings and QString, passing through UTF-16 standard strings in
 * both directions.
 */
#include "gui/WideText.h"

#include "core/Cp1251.h"

namespace GuiPrimitives {

QString Wide(const std::string& narrow) {
    return QString::fromStdU16String(Tessarix::ToWide(narrow));
}

std::string Narrow(const QString& wide) {
    return Tessarix::ToNarrow(wide.toStdU16String());
}

}  // namespace GuiPrimitives
