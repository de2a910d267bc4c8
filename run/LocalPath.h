#pragma once
// How the launcher reads a typed path on this system: a leading "~" is the home folder, as in a
// shell, and a relative path is taken from the current folder.

#include <QString>

namespace Run {

// The typed text as a file-system path ("~/notes.txt" -> "/home/me/notes.txt").
QString LocalPath(const QString& typed);
// The typed text names an existing folder.
bool IsExistingFolder(const QString& typed);
// The typed text names an existing file that is not a folder.
bool IsExistingFile(const QString& typed);

}  // namespace Run
