#include "platform/chmfile.h"

#include <chm_lib.h>

#include <QtEndian>
#include <algorithm>
#include <optional>

#include "platform/chmdirectory.h"
#include "platform/regularfile.h"

namespace qdro {

namespace {

bool Resolve(chmFile* handle, const QString& object, chmUnitInfo& unit) {
  return chm_resolve_object(handle, object.toUtf8().constData(), &unit) == CHM_RESOLVE_SUCCESS;
}

uint32_t Dword(const QByteArray& data, qsizetype at) {
  return qFromLittleEndian<uint32_t>(data.constData() + at);
}

// Pages and pictures of a help file run to kilobytes; a compressed object
// claiming more is damaged. (A stored one is bounded by the file itself.)
constexpr quint64 kLargestPackedObject = 16 << 20;
// Objects are read in pieces, so that memory follows the bytes really there
// rather than the length the file's directory claims.
constexpr qsizetype kPiece = 64 << 10;

const char kResetTable[] =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
    "InstanceData/ResetTable";
// Compressed data comes in frames of this size in every help file. The library
// takes the size from the file's table of frames, and sizes a buffer from it
// in 32 bits but checks what it copies in 64: any other size is damage.
constexpr quint32 kFrameSize = 0x8000;

// The first `size` bytes of a stored (uncompressed) object; nothing when the
// object is missing or shorter, in which case the library reads nothing
// compressed at all.
std::optional<QByteArray> StoredHead(chmFile* handle, const char* object, qsizetype size) {
  chmUnitInfo unit;
  if (chm_resolve_object(handle, object, &unit) != CHM_RESOLVE_SUCCESS ||
      unit.space != CHM_UNCOMPRESSED)
    return std::nullopt;
  QByteArray head(size, '\0');
  const LONGINT64 read = chm_retrieve_object(
      handle, &unit, reinterpret_cast<unsigned char*>(head.data()), 0, LONGINT64{size});
  if (read != size) return std::nullopt;
  return head;
}

// Whether the compressed section, if the library would read one, has the one
// frame size. (Its decompressor settings are checked before the library
// opens the file, which already works with them.)
bool FramesSound(chmFile* handle) {
  const std::optional<QByteArray> table = StoredHead(handle, kResetTable, 0x28);
  return !table || qFromLittleEndian<quint64>(table->constData() + 0x20) == kFrameSize;
}

int CollectFile(chmFile*, chmUnitInfo* unit, void* context) {
  static_cast<QStringList*>(context)->append(QString::fromUtf8(unit->path));
  return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

std::unique_ptr<TChmFile> TChmFile::Open(const QString& path) {
  const TRegularFile file(path);
  if (!file.IsOpen() || !ChmDirectorySound(file)) return nullptr;
  // The library opens files by name only: it gets a name for the file already
  // checked, so a FIFO put in its place meanwhile cannot block it.
  chmFile* handle = chm_open(file.ReopenName().constData());
  if (handle == nullptr) return nullptr;
  if (!FramesSound(handle)) {
    chm_close(handle);
    return nullptr;
  }
  return std::unique_ptr<TChmFile>(new TChmFile(handle, static_cast<quint64>(file.Size())));
}

TChmFile::~TChmFile() { chm_close(handle_); }

bool TChmFile::Contains(const QString& object) const {
  chmUnitInfo unit;
  return Resolve(handle_, object, unit);
}

QByteArray TChmFile::Retrieve(const QString& object) const {
  chmUnitInfo unit;
  if (!Resolve(handle_, object, unit)) return {};
  const quint64 longest = unit.space == CHM_UNCOMPRESSED ? fileSize_ : kLargestPackedObject;
  if (unit.length > longest) return {};
  const auto length = static_cast<qsizetype>(unit.length);
  QByteArray data;
  while (data.size() < length) {
    const qsizetype at = data.size();
    data.resize(at + std::min(kPiece, length - at));
    const LONGINT64 read =
        chm_retrieve_object(handle_, &unit, reinterpret_cast<unsigned char*>(data.data() + at),
                            static_cast<LONGUINT64>(at), static_cast<LONGINT64>(data.size() - at));
    // An object that ends before its length is damaged: none of it is shown.
    if (read <= 0) return {};
    data.resize(at + static_cast<qsizetype>(read));
  }
  return data;
}

QString TChmFile::ContextTopic(uint32_t context) const {
  // #IVB: a length, then pairs of context number and offset into #STRINGS,
  // where the page's path is stored as a zero-terminated string.
  const QByteArray ivb = Retrieve(QStringLiteral("/#IVB"));
  const QByteArray strings = Retrieve(QStringLiteral("/#STRINGS"));
  if (ivb.size() < 4) return {};
  const qsizetype end = std::min<qsizetype>(ivb.size(), 4 + qsizetype(Dword(ivb, 0)));
  for (qsizetype at = 4; at + 8 <= end; at += 8) {
    if (Dword(ivb, at) != context) continue;
    const qsizetype offset = Dword(ivb, at + 4);
    if (offset >= strings.size()) return {};
    const qsizetype stop = strings.indexOf('\0', offset);
    return StoredTail(QString::fromUtf8(strings.mid(offset, stop < 0 ? -1 : stop - offset)));
  }
  return {};
}

QString TChmFile::StoredTail(const QString& path) const {
  QString tail = path;
  tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!tail.startsWith(QLatin1Char('/'))) tail.prepend(QLatin1Char('/'));
  while (!tail.isEmpty()) {
    if (Contains(tail)) return tail;
    const qsizetype next = tail.indexOf(QLatin1Char('/'), 1);
    if (next < 0) break;
    tail = tail.mid(next);
  }
  return {};
}

QStringList TChmFile::Objects() const {
  QStringList files;
  // Normal objects leave out the compiler's tables ("/#...", "/$...", "::...").
  chm_enumerate(handle_, CHM_ENUMERATE_FILES | CHM_ENUMERATE_NORMAL, CollectFile, &files);
  return files;
}

}  // namespace qdro
