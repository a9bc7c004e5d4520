#include "shell/dialogset.h"

#include <QMessageBox>
#include <QPushButton>

namespace qdro {

namespace {

int ask(QWidget* parent, int language, const char* german, const char* english) {
  const auto answer = QMessageBox::question(parent, QString(), QString::fromUtf8(language == 1 ? german : english));
  return answer == QMessageBox::Yes ? 1 : 2;
}

}  // namespace

TDialogSet::TDialogSet(QWidget* mainWindow, int& language, TSettingsStore& store)
    : main_(mainWindow), language_(language), store_(store) {}

TDialogSet::~TDialogSet() = default;

void TDialogSet::ShowSplash() {}

void TDialogSet::ChooseLanguage(int& language) {
  QMessageBox box(main_);
  box.setWindowTitle(QStringLiteral("Quadrillo V1.2"));
  QPushButton* english = box.addButton(QStringLiteral("I speak english."), QMessageBox::AcceptRole);
  QPushButton* german = box.addButton(QStringLiteral("Ich spreche deutsch."), QMessageBox::AcceptRole);
  box.exec();
  if (box.clickedButton() == english) language = 0;
  if (box.clickedButton() == german) language = 1;
}

void TDialogSet::ShowAbout() {
  QMessageBox::about(main_, QStringLiteral("Quadrillo"), QStringLiteral("Quadrillo\nVersion  V1.2"));
}

void TDialogSet::ShowHelp(int) {}

void TDialogSet::CloseHelp() {}

void TDialogSet::ShowDone() {
  QMessageBox::information(main_, QString(), QString::fromUtf8(language_ == 1 ? "Hurra, geschafft!" : "Hurrah, you did it!"));
}

void TDialogSet::ShowNoMove() {
  QMessageBox::information(main_, QString(), QString::fromUtf8(language_ == 1 ? "Leider, das war's wohl!" : "Sorry, that was it!"));
}

int TDialogSet::AskNewGame() {
  return ask(main_, language_, "Willst Du das Rätsel wirklich aufgeben?", "Do you really want to giveup the puzzle?");
}

int TDialogSet::AskEndGame() {
  return ask(main_, language_, "Willst Du das Spiel wirklich beenden?", "Do you really want to end the game?");
}

void TDialogSet::ShowHighscore(int, const TGameSettings&, int32_t) {}

}  // namespace qdro
