/*
 * Builds each dialog once from the main window and then opens it on request, each Show or Ask
 * method running one dialog modally and passing on what it returns. Members are built in their
 * declaration order, so the dialog picture exists before any dialog that takes it.
 */
#include "shell/dialogset.h"

#include "dialogs/infodlg.h"
#include "dialogs/msgdlg.h"
#include "dialogs/splasher.h"
#include "dialogs/tongdlg.h"
#include "help/hh.h"
#include "help/hhviewer.h"
#include "platform/media.h"
#include "scores/hightable.h"
#include "scores/p_high.h"

namespace qdro {

// The about dialog's language action calls ChooseLanguage through this, which needs TongueDlg;
// that is built right after, so the action works once construction is done.
TDialogSet::TDialogSet(QWidget* mainWindow, int& language, TSettingsStore& store,
                       std::function<void()> changeMessages)
    : picture_(MediaImage(QStringLiteral("dialog.png"))),
      InfoDialog(std::make_unique<TInfoDialog>(
          mainWindow, language, mainWindow->windowIcon(), [this] { ChooseLanguage(); },
          std::move(changeMessages))),
      Splash(std::make_unique<TSplash>(mainWindow)),
      TongueDlg(std::make_unique<TTongueDlg>(mainWindow, language, mainWindow->windowIcon())),
      DoneDlg(std::make_unique<TDoneDlg>(mainWindow, language, picture_)),
      EndGameDlg(std::make_unique<TEndGameDlg>(mainWindow, language, picture_)),
      HighscoreDlg(std::make_unique<THighscoreDlg>(mainWindow, language, picture_, store,
                                                   ScoreChiffre, HighString)),
      NewGameDlg(std::make_unique<TNewGameDlg>(mainWindow, language, picture_)),
      NoMoveDlg(std::make_unique<TNoMoveDlg>(mainWindow, language, picture_)) {}

// Defined here, where the dialog types are complete, so the unique pointers can delete them.
TDialogSet::~TDialogSet() = default;

void TDialogSet::ShowSplash() { Splash->exec(); }

void TDialogSet::ChooseLanguage() { TongueDlg->exec(); }

void TDialogSet::ShowAbout() { InfoDialog->exec(); }

void TDialogSet::ShowHelp(int topic) { ApplicationHelpContext(topic); }

void TDialogSet::CloseHelp() { HtmlHelpCloseAll(); }

void TDialogSet::ShowDone() { DoneDlg->exec(); }

void TDialogSet::ShowNoMove() { NoMoveDlg->exec(); }

int TDialogSet::AskNewGame() { return NewGameDlg->exec(); }

int TDialogSet::AskEndGame() { return EndGameDlg->exec(); }

// The table key is rebuilt from the mode and settings on every call, before the table is shown
// with value.
void TDialogSet::ShowHighscore(int mode, const TGameSettings& s, int32_t value) {
  HighString = Makehighstring(mode, s);
  HighscoreDlg->ShowModal(value);
}

}  // namespace qdro
