#pragma once

#include <QAccessible>
#include <QMetaEnum>
#include <QString>
#include <QStringList>

// An accessibility tree as a reader hears it, one object a line, indented by
// depth: role, name in quotes, and the value where the object has one. Tests
// print it when a name is missing, and the tree tool prints it whole.
inline void AccessibleTreeLines(QAccessibleInterface* node, int depth, QStringList& lines) {
  if (node == nullptr || !node->isValid()) return;
  QString line = QString(qsizetype{depth} * 2, QLatin1Char(' ')) +
                 QLatin1String(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role())) +
                 QStringLiteral(" \"") + node->text(QAccessible::Name) + QLatin1Char('"');
  if (const QString value = node->text(QAccessible::Value); !value.isEmpty())
    line += QStringLiteral(" = ") + value;
  lines << line;
  for (int i = 0; i < node->childCount(); ++i)
    AccessibleTreeLines(node->child(i), depth + 1, lines);
}

inline QString AccessibleTree(QObject* root) {
  QStringList lines;
  AccessibleTreeLines(QAccessible::queryAccessibleInterface(root), 0, lines);
  return lines.join(QLatin1Char('\n'));
}
