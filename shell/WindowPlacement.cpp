#include "shell/WindowPlacement.h"

#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "core/FileReplace.h"
#include "core/RegularFile.h"

namespace Tessarix {
namespace {

constexpr std::string_view kKey = "Geometry=";
// Far more than a saved geometry takes; a larger file is not ours.
constexpr std::size_t kLongest = 4096;

// Qt's restore refuses a geometry saved on a screen of another width (more than a quarter
// apart), which would leave the frame at its default size. Read here instead: the size and place
// the frame had, fitted into the screen it opens on. Qt's layout of a saved geometry:
//   magic 0x1D9D0CB, major 1..3, minor, frame geometry, normal geometry, screen number,
//   maximized, full screen, (2.0) the screen's width, (3.0) the geometry.
bool RestoreFitted(QWidget& frame, const QByteArray& saved) {
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect outer;
    QRect normal;
    qint32 screenNumber = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    stream >> magic >> major >> minor >> outer >> normal >> screenNumber >> maximized >> fullScreen;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1 || major > 3 ||
        !normal.isValid()) {
        return false;
    }
    const QScreen* screen = frame.screen() ? frame.screen() : QGuiApplication::primaryScreen();
    if (!screen) return false;
    const QRect available = screen->availableGeometry();
    // The window manager's frame round the client area, as it was when saved.
    QMargins decoration;
    if (!maximized && !fullScreen && outer.contains(normal)) {
        decoration = QMargins(normal.left() - outer.left(), normal.top() - outer.top(),
                              outer.right() - normal.right(), outer.bottom() - normal.bottom());
    }
    const QRect room = available.marginsRemoved(decoration);
    const QSize size = normal.size()
                           .boundedTo(room.size())
                           .expandedTo(frame.minimumSize())
                           .boundedTo(frame.maximumSize());
    const int x =
        std::clamp(normal.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    const int y =
        std::clamp(normal.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    frame.resize(size);
    frame.move(QPoint(x, y) - QPoint(decoration.left(), decoration.top()));
    if (maximized) frame.setWindowState(frame.windowState() | Qt::WindowMaximized);
    return true;
}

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
    return frame.restoreGeometry(decoded.decoded) || RestoreFitted(frame, decoded.decoded);
}

bool SaveWindowPlacement(const QWidget& frame, const std::string& folder) {
    if (folder.empty()) return false;
    const std::string text =
        std::string(kKey) + frame.saveGeometry().toBase64().toStdString() + "\n";
    return ReplaceFileContents(WindowPlacementPath(folder), text);
}

}  // namespace Tessarix
