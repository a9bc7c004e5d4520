#include "platform/chmdirectory.h"

#include <QHash>
#include <QtEndian>
#include <utility>
#include <vector>

namespace qdro {

namespace {

// The file header up to the directory's place, and the directory's header.
constexpr quint64 kFileHeader = 0x58;
constexpr quint64 kDirectoryHeader = 0x54;
// A listing chunk's header: its mark, free space, two unknowns and the next chunk.
constexpr quint32 kListingHeader = 20;
// An index chunk's entries follow its mark and free space.
constexpr qsizetype kIndexHeader = 8;
constexpr qint64 kNone = -1;
// The decompressor's settings, read by the library as it opens the file.
const QByteArray kControlData = "::DataSpace/Storage/MSCompressed/ControlData";
constexpr qsizetype kControlSize = 24;
constexpr quint32 kFrameSize = 0x8000;

template <typename T>
T Le(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<T>(b.constData() + at);
}

// A directory number: seven bits a byte, most significant first.
quint64 EncInt(const QByteArray& b, qsizetype& at) {
  quint64 value = 0;
  while (at < b.size()) {
    const auto byte = static_cast<unsigned char>(b[at++]);
    value = value << 7 | (byte & 0x7f);
    if ((byte & 0x80) == 0) break;
  }
  return value;
}

struct TDirectory {
  const TRegularFile& File;
  quint64 Content;  // where stored objects start
  quint64 First;    // where chunk 0 starts
  quint32 ChunkSize;
  qint64 Chunks;  // as many as the file holds

  std::optional<QByteArray> Chunk(qint64 n) const {
    if (n < 0 || n >= Chunks) return std::nullopt;
    return File.ReadAt(First + static_cast<quint64>(n) * ChunkSize, ChunkSize);
  }
};

// The library reads chunk numbers as 32-bit: -1 ends a walk, a number past the
// file fails the read, but another negative one wraps round to a chunk before
// the directory, so it counts as a way back.
bool Wraps(qint64 n) { return n < kNone; }

// The chunks an index chunk leads to, every one the library's search could take.
std::vector<qint64> Children(const QByteArray& chunk) {
  std::vector<qint64> pages;
  const quint32 free = Le<quint32>(chunk, 4);
  const qsizetype end = free > quint32(chunk.size()) ? 0 : chunk.size() - qsizetype(free);
  qsizetype at = kIndexHeader;
  while (at < end) {
    const quint64 nameLength = EncInt(chunk, at);
    if (nameLength > quint64(chunk.size() - at)) break;
    at += qsizetype(nameLength);
    pages.push_back(static_cast<qint32>(EncInt(chunk, at)));
  }
  return pages;
}

// Whether the decompressor's settings are ones the library can work with: it
// trusts them, and a window it cannot make or a reset interval that comes to
// no frame at all makes it follow a null pointer or divide by zero. Worked in
// 32 bits as the library does.
bool WindowSound(const QByteArray& control) {
  const bool inFrames = Le<quint32>(control, 8) == 2;
  const quint32 window = Le<quint32>(control, 16) * (inFrames ? kFrameSize : 1);
  const quint32 interval = Le<quint32>(control, 12) * (inFrames ? kFrameSize : 1);
  const bool power = window >= (1u << 15) && window <= (1u << 21) && (window & (window - 1)) == 0;
  return power && interval / (window / 2) * Le<quint32>(control, 20) != 0;
}

// Whether every object a listing chunk names lies in one of the two content
// sections, stored or compressed (the library takes any other number for the
// compressed one, before it can decompress anything, and divides by zero),
// and the decompressor's settings, when listed, are sound.
bool ListingSound(const TDirectory& d, const QByteArray& chunk) {
  const quint32 free = Le<quint32>(chunk, 4);
  const qsizetype end = free > quint32(chunk.size()) ? 0 : chunk.size() - qsizetype(free);
  qsizetype at = kListingHeader;
  while (at < end) {
    const quint64 nameLength = EncInt(chunk, at);
    if (nameLength > quint64(chunk.size() - at)) return true;  // the library stops there
    const QByteArray name = chunk.mid(at, qsizetype(nameLength));
    at += qsizetype(nameLength);
    const quint64 section = EncInt(chunk, at);
    const quint64 start = EncInt(chunk, at);
    EncInt(chunk, at);  // the length: a short object leaves compression off
    if (section > 1) return false;
    if (section == 0 && name.compare(kControlData, Qt::CaseInsensitive) == 0) {
      const std::optional<QByteArray> control = d.File.ReadAt(d.Content + start, kControlSize);
      if (control && !WindowSound(*control)) return false;
    }
  }
  return true;
}

// The enumeration walks the listing chunks from the first, each naming the next.
bool ListingEnds(const TDirectory& d, qint64 n) {
  for (qint64 steps = 0; n != kNone; ++steps) {
    if (Wraps(n) || steps > d.Chunks) return false;
    const std::optional<QByteArray> chunk = d.Chunk(n);
    if (!chunk || !chunk->startsWith("PMGL")) return true;  // the library stops there
    if (!ListingSound(d, *chunk)) return false;
    n = Le<qint32>(*chunk, 16);
  }
  return true;
}

// A search descends from the root through index chunks to a listing chunk;
// it ends when no index chunk is reached again on its way down.
bool IndexSound(const TDirectory& d, qint64 root) {
  QHash<qint64, bool> finished;  // false while the chunk is on the way down
  std::vector<std::pair<qint64, std::vector<qint64>>> path;
  // False for a listing chunk the library must not be let search.
  const auto enter = [&](qint64 n) {
    finished[n] = false;
    const std::optional<QByteArray> chunk = d.Chunk(n);
    const bool index = chunk && chunk->startsWith("PMGI");
    path.emplace_back(n, index ? Children(*chunk) : std::vector<qint64>{});
    return !chunk || !chunk->startsWith("PMGL") || ListingSound(d, *chunk);
  };
  if (Wraps(root) || !enter(root)) return false;
  while (!path.empty()) {
    auto& [n, next] = path.back();
    if (next.empty()) {
      finished[n] = true;
      path.pop_back();
      continue;
    }
    const qint64 child = next.back();
    next.pop_back();
    if (Wraps(child)) return false;
    if (child == kNone || child >= d.Chunks) continue;
    if (const auto seen = finished.constFind(child); seen != finished.cend()) {
      if (!*seen) return false;
      continue;
    }
    if (!enter(child)) return false;
  }
  return true;
}

// Stored objects follow the directory, or lie where a version 3 header says.
quint64 ContentStart(const QByteArray& head) {
  if (Le<quint32>(head, 4) >= 3) return Le<quint64>(head, kFileHeader);
  return Le<quint64>(head, 0x48) + Le<quint64>(head, 0x50);
}

}  // namespace

bool ChmDirectorySound(const TRegularFile& file) {
  const std::optional<QByteArray> head = file.ReadAt(0, kFileHeader + 8);
  if (!head || !head->startsWith("ITSF")) return false;
  const auto at = Le<quint64>(*head, 0x48);
  const std::optional<QByteArray> dir = file.ReadAt(at, kDirectoryHeader);
  if (!dir || !dir->startsWith("ITSP")) return false;
  const quint64 first = at + Le<quint32>(*dir, 8);
  const quint32 chunkSize = Le<quint32>(*dir, 0x10);
  const auto size = static_cast<quint64>(file.Size());
  if (chunkSize < kListingHeader || first > size) return false;
  const TDirectory d{file, ContentStart(*head), first, chunkSize,
                     static_cast<qint64>((size - first) / chunkSize)};
  const qint64 listing = Le<qint32>(*dir, 0x20);
  const qint64 root = Le<qint32>(*dir, 0x1c);
  return ListingEnds(d, listing) && IndexSound(d, root <= kNone ? listing : root);
}

}  // namespace qdro
