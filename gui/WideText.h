#pragma once
// Texts at the edge between the game (8-bit Windows-1251) and the windows (UTF-16 QString),
// converted one whole text at a time.

#include <QString>

#include <string>

namespace GuiPrimitives {

QString Wide(const std::string& narrow);
std::string Narrow(const QString& wide);

}  // namespace GuiPrimitives
