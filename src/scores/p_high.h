#pragma once

#include <array>
#include <cstdint>

#include "dialogs/backdropdlg.h"
#include "scores/hightable.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qdro {

class TChiffre;
class TSettingsStore;

// The high-score dialog: shows the table named by the current table
// identifier, or takes a new result into it with the player typing a name.
// OK ("OKBtn") saves the name and all five rows shown (or, with "ClearBox"
// ticked, empties this one table); Cancel ("CancelBtn"), Esc and any other
// close save nothing. Controls carry their names: "num0".."num4",
// "pla0".."pla4", "sco0".."sco4", "Edit1", "ClearBox", "delcheck".
class THighscoreDlg : public TBackdropDlg {
  Q_OBJECT

public:
  // Everything passed by reference must outlive the dialog; language and
  // highString are read at every showing. The last player name is read from
  // the store here.
  THighscoreDlg(QWidget* mainWindow, const int& language, const QImage& background,
                TSettingsStore& store, const TChiffre& chiffre, const QString& highString);

  // value 0: shows the table. Any other value offers the result -value (the
  // caller passes the negated score): when it beats a stored score the
  // dialog opens with a name field in its new row; otherwise it does not
  // open and nothing is written. Returns when the dialog has closed.
  void ShowModal(int32_t value);

protected:
  void SetTexts() override;

private:
  void BuildLabels();
  void BuildNameField();
  void BuildButtons();
  void FillLabels();
  void StartEntry();
  void okClick();

  TSettingsStore& store_;
  const TChiffre& chiffre_;
  const QString& highString_;
  THighTable table_;
  int EntryRow = -1;
  QString PlayerName;
  std::array<QLabel*, THighTable::kRows> names_{};
  std::array<QLabel*, THighTable::kRows> scores_{};
  QLineEdit* Edit1;
  QCheckBox* ClearBox;
  QLabel* delcheck;
  QPushButton* CancelBtn;
};

}  // namespace qdro
