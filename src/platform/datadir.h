#pragma once

#include <QString>

namespace qdro {

// The folder that holds the tile sheets, the tunes and the help file, with a
// trailing separator. An executable with its sheets beside it (a build folder,
// a portable copy) uses its own folder. Otherwise the data folder of an
// installation, found relative to the executable, so that an installed tree
// still runs after it has been moved to another prefix or unpacked anywhere.
// When neither holds sheets, the installed folder if it exists, else the
// executable's, so that the start-up message names the likelier place.
QString ProgramDataDir(const QString& executableDir);

}  // namespace qdro
