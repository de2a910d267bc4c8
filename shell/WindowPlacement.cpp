#include "shell/WindowPlacement.h"

#include <QByteArray>
#include <QWidget>

#include <fstream>
#include <sstream>

#include "game/base/FileReplace.h"

namespace Tessarix {
namespace {

constexpr std::string_view kKey = "Geometry=";
// Far more than a saved geometry takes; a larger file is not ours.
constexpr std::streamsize kLongest = 4096;

}  // namespace

std::string WindowPlacementPath(const std::string& folder) {
    return folder + "window.ini";
}

bool RestoreWindowPlacement(QWidget& frame, const std::string& folder) {
    if (folder.empty()) return false;
    const std::string path = WindowPlacementPath(folder);
    RemoveReplaceLeftovers(path);
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line(static_cast<std::size_t>(kLongest), '\0');
    file.read(line.data(), kLongest);
    line.resize(static_cast<std::size_t>(file.gcount()));
    if (line.rfind(kKey, 0) != 0) return false;
    line = line.substr(kKey.size());
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(line),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return false;
    return frame.restoreGeometry(decoded.decoded);
}

bool SaveWindowPlacement(const QWidget& frame, const std::string& folder) {
    if (folder.empty()) return false;
    const std::string text =
        std::string(kKey) + frame.saveGeometry().toBase64().toStdString() + "\n";
    return ReplaceFileContents(WindowPlacementPath(folder), text);
}

}  // namespace Tessarix
