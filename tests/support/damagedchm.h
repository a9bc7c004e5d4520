#pragma once

// A help file whose directory gives one object a length far beyond anything
// the file holds, the way a damaged download or disk leaves it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

namespace qdro::test {

// A directory number: seven bits a byte, most significant first, the top bit
// set on every byte but the last.
inline QByteArray EncInt(quint64 value) {
  QByteArray bytes(1, static_cast<char>(value & 0x7f));
  while (value >>= 7) bytes.prepend(static_cast<char>(0x80 | (value & 0x7f)));
  return bytes;
}

inline qsizetype EncIntSize(const QByteArray& b, qsizetype at) {
  qsizetype n = 1;
  while (static_cast<unsigned char>(b[at + n - 1]) & 0x80) ++n;
  return n;
}

// The fields of a directory entry after the object's name.
enum class TEntryField { Section, Start, Length };

// The help file with one field of `object`'s directory entry set to `value`;
// empty when the entry is not found. The entry may grow, so the directory
// chunk gives up as much of its free space.
inline QByteArray WithEntryField(QByteArray chm, const QByteArray& object, TEntryField which,
                                 quint64 value) {
  const QByteArray name = char(object.size()) + object;
  for (qsizetype at = chm.indexOf(name); at >= 0; at = chm.indexOf(name, at + 1)) {
    const qsizetype chunk = chm.lastIndexOf("PMG", at);
    if (chunk < 0 || chm.mid(chunk, 4) != "PMGL") continue;  // an index entry
    // The directory's header (at the offset the file header gives) holds the chunk size.
    const quint64 directory = qFromLittleEndian<quint64>(chm.constData() + 0x48);
    const quint32 blockLen = qFromLittleEndian<quint32>(chm.constData() + directory + 0x10);
    const quint32 free = qFromLittleEndian<quint32>(chm.constData() + chunk + 4);
    qsizetype field = at + name.size();
    for (int skip = 0; skip < int(which); ++skip) field += EncIntSize(chm, field);
    const qsizetype oldSize = EncIntSize(chm, field);
    const QByteArray encoded = EncInt(value);
    const qsizetype grow = encoded.size() - oldSize;
    const qsizetype entriesEnd = chunk + blockLen - free;
    chm.remove(entriesEnd, grow);
    chm.replace(field, oldSize, encoded);
    qToLittleEndian<quint32>(free - static_cast<quint32>(grow), chm.data() + chunk + 4);
    return chm;
  }
  return {};
}

// Where a stored (uncompressed) object's bytes lie in the file: its start
// after the content, which follows the directory; -1 when it is not found.
inline qsizetype StoredObjectAt(const QByteArray& chm, const QByteArray& object) {
  const QByteArray name = char(object.size()) + object;
  const qsizetype at = chm.indexOf(name);
  if (at < 0) return -1;
  qsizetype field = at + name.size();
  field += EncIntSize(chm, field);  // the content section
  quint64 start = 0;
  for (qsizetype i = field; i < field + EncIntSize(chm, field); ++i)
    start = start << 7 | (static_cast<unsigned char>(chm[i]) & 0x7f);
  const quint64 directory = qFromLittleEndian<quint64>(chm.constData() + 0x48);
  const quint64 content = qFromLittleEndian<quint32>(chm.constData() + 4) >= 3
                              ? qFromLittleEndian<quint64>(chm.constData() + 0x58)
                              : directory + qFromLittleEndian<quint64>(chm.constData() + 0x50);
  return qsizetype(content + start);
}

// The help file with the 32-bit value at `offset` into a stored object set.
inline QByteArray WithStoredDword(QByteArray chm, const QByteArray& object, qsizetype offset,
                                  quint32 value) {
  const qsizetype at = StoredObjectAt(chm, object);
  if (at < 0) return {};
  qToLittleEndian<quint32>(value, chm.data() + at + offset);
  return chm;
}

inline QByteArray WithObjectLength(const QByteArray& chm, const QByteArray& object,
                                   quint64 length) {
  return WithEntryField(chm, object, TEntryField::Length, length);
}

// The help file with its first directory chunk leading back to itself: as a
// listing chunk naming itself the next (`index` false), or turned into an
// index chunk, made the root, whose one entry leads to itself (`index` true).
inline QByteArray WithDirectoryLoop(QByteArray chm, bool index) {
  const quint64 directory = qFromLittleEndian<quint64>(chm.constData() + 0x48);
  const quint32 blockLen = qFromLittleEndian<quint32>(chm.constData() + directory + 0x10);
  const qsizetype chunk =
      qsizetype(directory + qFromLittleEndian<quint32>(chm.constData() + directory + 8));
  if (!index) {
    qToLittleEndian<qint32>(0, chm.data() + chunk + 16);
    return chm;
  }
  qToLittleEndian<qint32>(0, chm.data() + directory + 0x1c);
  const QByteArray entry("\x01/\x00", 3);  // any name sorts after "/": go to chunk 0
  chm.replace(chunk, 4, "PMGI");
  qToLittleEndian<quint32>(blockLen - 8 - quint32(entry.size()), chm.data() + chunk + 4);
  chm.replace(chunk + 8, entry.size(), entry);
  return chm;
}

}  // namespace qdro::test
