#pragma once

#include <QIcon>
#include <functional>

#include "dialogs/gamedlg.h"

class QPushButton;

namespace qdro {

// The about box: logo, name, version and icon, a language button ("TongBtn")
// and OK ("OKBtn", result 1), which has the focus at every opening.
class TInfoDialog : public TGameDlg {
  Q_OBJECT

public:
  // icon is the main window's; chooseLanguage shows the language dialog and
  // changeMessages applies the language to the main window.
  TInfoDialog(QWidget* mainWindow, const int& language, const QIcon& icon,
              std::function<void()> chooseLanguage, std::function<void()> changeMessages,
              const TWindowGeometry& geometry = DesktopGeometry());

protected:
  void SetTexts() override;
  void showEvent(QShowEvent* event) override;

private:
  void TongBtnClick();

  std::function<void()> chooseLanguage_;
  std::function<void()> changeMessages_;
  QPushButton* TongBtn;
  QPushButton* OKBtn;
};

}  // namespace qdro
