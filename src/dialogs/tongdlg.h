#pragma once

#include <QIcon>

#include "dialogs/gamedlg.h"

class QPushButton;

namespace qdro {

// The language dialog: "I speak english." ("EnglishBtn", Language 0) and
// "Ich spreche deutsch." ("GermanBtn", Language 1), each closing it with 1; the
// close box and Esc close it with 2 and leave Language as it was. English has
// the focus at every opening, so Enter chooses it. Looks the same in both
// languages. It does not apply the language: its callers do.
class TTongueDlg : public TGameDlg {
  Q_OBJECT

public:
  // language must outlive the dialog; icon is the main window's.
  TTongueDlg(QWidget* mainWindow, int& language, const QIcon& icon,
             const TWindowGeometry& geometry = DesktopGeometry());

protected:
  void showEvent(QShowEvent* event) override;

private:
  void EnglishBtnClick();
  void GermanBtnClick();

  int& Language;
  QPushButton* EnglishBtn;
};

}  // namespace qdro
