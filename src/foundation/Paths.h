#pragma once
// The program folder and file names matched without regard to letter case.

#include <QString>

namespace qorb {

// The program folder, ending with "/": $QORB_DIR when set; else the executable's folder when it
// holds a QORB.INI (name matched without regard to case); else the user's own folder
// (pastaProgramaUsuario), created with mode 0700 when missing.
QString ProgramFolder();

// The user's own program folder, ending with "/": $XDG_DATA_HOME/qorb-tcemt/ when that variable
// holds an absolute path, else ~/.local/share/qorb-tcemt/. Not created here.
QString pastaProgramaUsuario();

// Where the program folder came from, for messages: "QORB_DIR", "executavel" or "usuario".
QString origemPastaPrograma();

// A path read from a settings file: a relative one is taken from the program folder, an
// absolute one (or a Windows drive or network path the suite's settings may hold) as it is.
// Empty stays empty; a final separator is kept.
QString resolverCaminho(const QString &caminho);

// The form in which a path is written into a settings file: relative to the program folder
// when it lies inside it (so a copied or moved install works on its own copy), else as it is.
QString caminhoParaGravar(const QString &caminho);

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
