#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

namespace qdro {

// The settings of one INI file: keys as QSettings names them ("V1/common/mode",
// a key before any section without a prefix) to their text.
using TIniMap = QMap<QString, QString>;

// Reads the file line by line, as QSettings' IniFormat writes it, and
// gives the text QSettings would give for each value. A line that cannot be
// read (no "=", a section without "]", a stray quote) costs that line only:
// quotes never reach past the end of their line, unlike in QSettings' own
// reader, where one stray quote swallows every line after it.
TIniMap ParseIni(QByteArrayView text);

// The file QSettings' IniFormat reads back as the same keys and texts, and
// ParseIni too.
QByteArray FormatIni(const TIniMap& map);

}  // namespace qdro
