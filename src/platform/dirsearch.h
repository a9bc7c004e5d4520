#pragma once

#include <QString>
#include <QStringList>

namespace qdro {

// A directory search with first/next steps over the names matching a wildcard
// pattern such as "*.mid", in name order.
class TDirSearch {
public:
  // Starts a new search; false when nothing matches.
  bool FindFirst(const QString& dir, const QString& pattern);
  // Moves to the next match; false at the end (the current name stays).
  bool FindNext();
  const QString& Name() const { return name_; }

private:
  QStringList matches_;
  qsizetype index_ = 0;
  QString name_;
};

}  // namespace qdro
