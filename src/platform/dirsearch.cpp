#include "platform/dirsearch.h"

#include <QDir>

namespace qdro {

bool TDirSearch::FindFirst(const QString& dir, const QString& pattern) {
  matches_ = QDir(dir).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  index_ = 0;
  if (matches_.isEmpty()) return false;
  name_ = matches_.front();
  return true;
}

bool TDirSearch::FindNext() {
  if (index_ + 1 >= matches_.size()) return false;
  name_ = matches_[++index_];
  return true;
}

}  // namespace qdro
