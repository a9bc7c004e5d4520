#include "shell/dialogset.h"

#include <QMessageBox>
#include <QPushButton>

#include "dialogs/p_done.h"
#include "dialogs/p_end.h"
#include "dialogs/p_new.h"
#include "dialogs/p_nomov.h"
#include "help/hh.h"
#include "help/hhviewer.h"
#include "scores/hightable.h"
#include "scores/p_high.h"

namespace qdro {

TDialogSet::TDialogSet(QWidget* mainWindow, int& language, TSettingsStore& store)
    : main_(mainWindow),
      language_(language),
      picture_(QStringLiteral(":/media/dialog.png")),
      DoneDlg(std::make_unique<TDoneDlg>(mainWindow, language, picture_)),
      EndGameDlg(std::make_unique<TEndGameDlg>(mainWindow, language, picture_)),
      HighscoreDlg(std::make_unique<THighscoreDlg>(mainWindow, language, picture_, store, ScoreChiffre,
                                                   HighString)),
      NewGameDlg(std::make_unique<TNewGameDlg>(mainWindow, language, picture_)),
      NoMoveDlg(std::make_unique<TNoMoveDlg>(mainWindow, language, picture_)) {}

TDialogSet::~TDialogSet() = default;

void TDialogSet::ShowSplash() {}

void TDialogSet::ChooseLanguage() {
  QMessageBox box(main_);
  box.setWindowTitle(QStringLiteral("Quadrillo V1.2"));
  QPushButton* english = box.addButton(QStringLiteral("I speak english."), QMessageBox::AcceptRole);
  QPushButton* german = box.addButton(QStringLiteral("Ich spreche deutsch."), QMessageBox::AcceptRole);
  box.exec();
  if (box.clickedButton() == english) language_ = 0;
  if (box.clickedButton() == german) language_ = 1;
}

void TDialogSet::ShowAbout() {
  QMessageBox::about(main_, QStringLiteral("Quadrillo"), QStringLiteral("Quadrillo\nVersion  V1.2"));
}

void TDialogSet::ShowHelp(int topic) {
  ApplicationHelpContext(topic);
}

void TDialogSet::CloseHelp() {
  HtmlHelpCloseAll();
}

void TDialogSet::ShowDone() {
  DoneDlg->exec();
}

void TDialogSet::ShowNoMove() {
  NoMoveDlg->exec();
}

int TDialogSet::AskNewGame() {
  return NewGameDlg->exec();
}

int TDialogSet::AskEndGame() {
  return EndGameDlg->exec();
}

void TDialogSet::ShowHighscore(int mode, const TGameSettings& s, int32_t value) {
  HighString = Makehighstring(mode, s);
  HighscoreDlg->ShowModal(value);
}

}  // namespace qdro
