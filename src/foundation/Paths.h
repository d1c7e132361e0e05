#pragma once
// The program folder and file names matched without regard to letter case.

#include <QString>

namespace qorb {

// The program folder, ending with "/": $QORB_DIR when set, else the executable's folder.
QString ProgramFolder();

// Joins a folder and a file name with exactly one "/" between them.
QString joinPath(const QString &folder, const QString &name);

// The path of an existing file in the folder of path whose name equals the name of path
// without regard to case (an exact match wins); path itself when there is none.
QString findFileNoCase(const QString &path);

// The same for a name inside folder.
QString findInFolderNoCase(const QString &folder, const QString &name);

// Makes sure a folder path ends with "/" (an empty text stays empty).
QString withSlash(const QString &folder);

} // namespace qorb
