/*
 * Reports a store failure once per kind. The first failure of each kind prints one line on
 * standard error and then shows a modal warning over the window. Later failures of that kind
 * return at once. The warning's language is read through a reference when it is shown, so a
 * language change after construction shows in the next message.
 */
#include "shell/savewarning.h"

#include <QMessageBox>
#include <QWidget>
#include <cstdio>

#include "platform/settingsstore.h"

namespace qdro {

void TSaveWarning::Failed(const TStoreFailure& failure) {
  // The flag is set before the message box opens, so a second failure of the same kind reported
  // while the box's event loop runs does not open another box.
  bool& told = told_[failure.Kind];
  if (told) return;
  told = true;
  if (failure.Kind == TStoreFailure::KeptAside) {
    std::fprintf(stderr,
                 "quadrillo: cannot read all settings and high scores from %s: %s; kept as %s\n",
                 qPrintable(failure.File), qPrintable(failure.Reason), qPrintable(failure.KeptAs));
  } else {
    std::fprintf(stderr, "quadrillo: cannot save settings and high scores to %s: %s\n",
                 qPrintable(failure.File), qPrintable(failure.Reason));
  }
  QMessageBox::warning(window_, window_->windowTitle(), Text(failure));
}

QString TSaveWarning::Text(const TStoreFailure& f) const {
  // Only the value 1 selects German; 0, -1 and any other number give English.
  const bool german = language_ == 1;
  if (f.Kind == TStoreFailure::KeptAside) {
    const QString text =
        german ? QStringLiteral(
                     "Einstellungen und Bestenliste konnten nicht vollständig gelesen "
                     "werden.\n\n%1\n%2\n\nDie Datei ist aufbewahrt als\n%3\nund wurde "
                     "durch eine neue ersetzt.")
               : QStringLiteral(
                     "Settings and high scores could not be read whole.\n\n%1\n%2\n\n"
                     "The file has been kept as\n%3\nand a new one written in its place.");
    // The multi-argument arg fills %1, %2 and %3 in one pass, so a percent sign inside a file name
    // or reason is not substituted again.
    return text.arg(f.File, f.Reason, f.KeptAs);
  }
  const QString text =
      german ? QStringLiteral(
                   "Einstellungen und Bestenliste können nicht gespeichert werden.\n\n%1\n%2")
             : QStringLiteral("Settings and high scores cannot be saved.\n\n%1\n%2");
  return text.arg(f.File, f.Reason);
}

}  // namespace qdro
