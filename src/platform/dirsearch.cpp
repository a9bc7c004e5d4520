#include "platform/dirsearch.h"

#include <QDir>

namespace qdro {

namespace {

// '*' stands for any run of characters and '?' for any one; letters match in
// either case. Matched by hand: a compiled pattern costs the start more than
// the whole search.
bool Matches(QStringView pattern, QStringView name) {
  qsizetype p = 0;
  qsizetype n = 0;
  qsizetype star = -1;
  qsizetype resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() &&
               (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
      ++p;
      ++n;
    } else if (star >= 0) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

}  // namespace

bool TDirSearch::FindFirst(const QString& dir, const QString& pattern) {
  matches_.clear();
  for (const QString& name :
       QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    if (Matches(pattern, name)) matches_.append(name);
  }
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
