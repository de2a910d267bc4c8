#include "shell/WindowPlacement.h"

#include <QByteArray>
#include <QWidget>

#include "game/base/FileReplace.h"
#include "game/base/RegularFile.h"

namespace Tessarix {
namespace {

constexpr std::string_view kKey = "Geometry=";
// Far more than a saved geometry takes; a larger file is not ours.
constexpr std::size_t kLongest = 4096;

}  // namespace

std::string WindowPlacementPath(const std::string& folder) {
    return folder + "window.ini";
}

bool RestoreWindowPlacement(QWidget& frame, const std::string& folder) {
    if (folder.empty()) return false;
    const std::string path = WindowPlacementPath(folder);
    RemoveReplaceLeftovers(path);
    std::optional<std::string> text = ReadRegularFile(path, kLongest);
    if (!text) return false;
    std::string line = std::move(*text);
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
