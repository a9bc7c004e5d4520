#include "shell/savewarning.h"

#include <QMessageBox>
#include <QWidget>
#include <cstdio>

namespace qdro {

void TSaveWarning::Failed(const QString& file, const QString& reason) {
  if (told_) return;
  told_ = true;
  std::fprintf(stderr, "quadrillo: cannot save settings and high scores to %s: %s\n",
               qPrintable(file), qPrintable(reason));
  const QString text =
      language_ == 1
          ? QStringLiteral(
                "Einstellungen und Bestenliste können nicht gespeichert werden.\n\n%1\n%2")
          : QStringLiteral("Settings and high scores cannot be saved.\n\n%1\n%2");
  QMessageBox::warning(window_, window_->windowTitle(), text.arg(file, reason));
}

}  // namespace qdro
