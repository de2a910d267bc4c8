/*
 * Turns typed paths into file-system paths; both tests go through LocalPath, so they read "~"
 * alike.
 */
#include "run/LocalPath.h"

#include <QDir>
#include <QFileInfo>

namespace Run {

QString LocalPath(const QString& typed) {
    if (typed == QLatin1String("~")) {
        return QDir::homePath();
    }
    if (typed.startsWith(QLatin1String("~/"))) {
        // Keeps the slash: "~/a" gives the home folder plus "/a", while "~bob/a" falls through
        // unchanged.
        return QDir::homePath() + typed.mid(1);
    }
    return typed;
}

bool IsExistingFolder(const QString& typed) {
    return !typed.isEmpty() && QFileInfo(LocalPath(typed)).isDir();
}

bool IsExistingFile(const QString& typed) {
    if (typed.isEmpty()) {
        return false;
    }
    const QFileInfo info(LocalPath(typed));
    return info.exists() && !info.isDir();
}

}  // namespace Run
