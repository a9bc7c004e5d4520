/*
 * Builds and runs the high-score dialog. The constructor places fixed-position labels, a hidden
 * name field, the clear box and two buttons. ShowModal reloads the table from the store on every
 * showing. It either fills the labels, or inserts the result and opens the name field over the new
 * row. okClick runs from OK before the dialog closes; it copies the typed name into the table and
 * saves every row. Cancel only rejects, so a row added by Insert is not written when Cancel closes
 * the dialog.
 */
#include "scores/p_high.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "platform/fonts.h"
#include "shell/texts.h"

namespace qdro {

namespace {

QLabel* TableLabel(QWidget* parent, const QString& name, int row, int left, int width,
                   Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setObjectName(name + QString::number(row));
  // Rows are 21 pixels apart from y 20, so row 4 sits at 104; StartEntry puts the name field on
  // the same grid.
  label->setGeometry(left, 20 + 21 * row, width, 21);
  label->setAlignment(align | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);  // a typed name is never markup
  return label;
}

}  // namespace

THighscoreDlg::THighscoreDlg(QWidget* mainWindow, const int& language, const QImage& background,
                             TSettingsStore& store, const TChiffre& chiffre,
                             const QString& highString)
    : TBackdropDlg(mainWindow, language, background, QSize(320, 200)),
      store_(store),
      chiffre_(chiffre),
      highString_(highString),
      PlayerName(ReadPlayerName(store)),
      Edit1(new QLineEdit(this)),
      ClearBox(new QCheckBox(this)),
      delcheck(new QLabel(this)) {
  setFont(UiFont(QStringLiteral("Arial"), 15, true));
  AddFrame(QRect(8, 8, 305, 121));
  AddFrame(QRect(168, 136, 145, 21));
  BuildLabels();
  BuildNameField();
  ClearBox->setObjectName(QStringLiteral("ClearBox"));
  ClearBox->setGeometry(175, 139, 13, 13);
  delcheck->setObjectName(QStringLiteral("delcheck"));
  delcheck->setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));
  delcheck->move(196, 140);
  BuildButtons();
}

void THighscoreDlg::BuildNameField() {
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setFrame(false);
  // This is the same limit FromRows cuts stored names to, so a saved name reads back unchanged.
  Edit1->setMaxLength(kMaxNameLength);
  Edit1->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
  QPalette red = Edit1->palette();
  red.setColor(QPalette::Base, QColor(255, 128, 128));
  Edit1->setPalette(red);
  Edit1->setText(PlayerName);
  Edit1->hide();
}

void THighscoreDlg::BuildButtons() {
  QPushButton* ok = AddButton(QStringLiteral("OKBtn"), QRect(244, 164, 70, 27),
                              MediaGlyphs(QStringLiteral("btn_podium.png")));
  ok->setText(QStringLiteral("OK"));
  ok->setDefault(true);
  // okClick saves before done(2) closes the dialog with result 2.
  connect(ok, &QPushButton::clicked, this, [this] {
    okClick();
    done(2);
  });
  CancelBtn = AddButton(QStringLiteral("CancelBtn"), QRect(168, 164, 70, 27),
                        MediaGlyphs(QStringLiteral("btn_cross.png"), 2));
  connect(CancelBtn, &QPushButton::clicked, this, &THighscoreDlg::reject);
}

void THighscoreDlg::BuildLabels() {
  for (int k = 0; k < THighTable::kRows; ++k) {
    TableLabel(this, QStringLiteral("num"), k, 20, 40, Qt::AlignRight)
        ->setText(QStringLiteral("%1.   ").arg(k + 1));
  }
  for (int k = 0; k < THighTable::kRows; ++k)
    names_[k] = TableLabel(this, QStringLiteral("pla"), k, 60, 140, Qt::AlignLeft);
  for (int k = 0; k < THighTable::kRows; ++k)
    scores_[k] = TableLabel(this, QStringLiteral("sco"), k, 200, 90, Qt::AlignRight);
}

void THighscoreDlg::FillLabels() {
  for (int k = 0; k < THighTable::kRows; ++k) {
    names_[k]->setText(table_.Names[k]);
    // Score 0 marks an empty row, shown as dashes.
    scores_[k]->setText(table_.Scores[k] == 0 ? QStringLiteral("-----")
                                              : QString::number(table_.Scores[k]));
  }
}

void THighscoreDlg::SetTexts() {
  setWindowTitle(German() ? QStringLiteral("Quadrillo - Bestenliste")
                          : QStringLiteral("Quadrillo - Highscore"));
  delcheck->setText(German() ? QStringLiteral("alle Einträge löschen")
                             : QStringLiteral("remove all entries"));
  delcheck->adjustSize();
  CancelBtn->setText(German() ? QStringLiteral("Abbruch") : QStringLiteral("Cancel"));
  // The field and the box have no caption of their own to be read by.
  const int language = German() ? 1 : 0;
  Edit1->setAccessibleName(AccessibleName(TName::PlayerName, language));
  ClearBox->setAccessibleName(AccessibleName(TName::ClearTable, language));
}

void THighscoreDlg::ShowModal(int32_t value) {
  ClearBox->setChecked(false);
  // Reloaded on every call, so the current highString_ and anything stored since the last showing
  // are used.
  table_ = THighTable::Load(store_, chiffre_, highString_);
  EntryRow = -1;
  if (value == 0) {
    FillLabels();
    Edit1->hide();
  } else {
    // The most negative value has no 32-bit opposite; it counts as the
    // largest result.
    const int32_t result =
        value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -value;
    EntryRow = table_.Insert(result, PlayerName);
    // Returns before exec, so the dialog never opens and nothing is saved.
    if (EntryRow < 0) return;
    StartEntry();
  }
  exec();
}

void THighscoreDlg::StartEntry() {
  FillLabels();
  // Matches the label grid: row 2 puts the field at y 62, and height 15 fits inside the 21-pixel
  // row.
  Edit1->setGeometry(60, 20 + 21 * EntryRow, 140, 15);
  Edit1->setText(PlayerName);
  Edit1->setEnabled(true);
  // The field replaces the row's name while it is typed: the labels were made
  // after it, and the old name must not show through or beside the new one.
  names_[EntryRow]->clear();
  Edit1->raise();
  Edit1->show();
  Edit1->setFocus();
}

void THighscoreDlg::okClick() {
  // Clearing also sets EntryRow to -1, so the typed name is not written into the new empty table.
  if (ClearBox->isChecked()) {
    table_ = THighTable();
    PlayerName = DefaultPlayerName();
    Edit1->setText(PlayerName);
    EntryRow = -1;
  }
  if (EntryRow >= 0) {
    PlayerName = Edit1->text();
    table_.Names[EntryRow] = PlayerName;
    names_[EntryRow]->setText(PlayerName);
  }
  Edit1->hide();
  // Saves even when only showing the table (value 0), rewriting the same rows and the name.
  table_.Save(store_, chiffre_, highString_, PlayerName);
}

}  // namespace qdro
