#include "scores/p_high.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "modalanswer.h"
#include "platform/settingsstore.h"
#include "savecounter.h"
#include "scores/chiffre.h"
#include "scores/hightable.h"

namespace qdro {

namespace {

const QString kSection = QStringLiteral("highscore");

// What the open dialog shows.
struct TSeen {
  QStringList Ranks, Names, Scores;
  bool EditVisible = false;
  QRect EditBox;
  QString EditText;
  bool EditFocused = false;
};

TSeen Look(QDialog& d) {
  TSeen s;
  for (int k = 0; k < 5; ++k) {
    s.Ranks << d.findChild<QLabel*>(QStringLiteral("num%1").arg(k))->text();
    s.Names << d.findChild<QLabel*>(QStringLiteral("pla%1").arg(k))->text();
    s.Scores << d.findChild<QLabel*>(QStringLiteral("sco%1").arg(k))->text();
  }
  auto* edit = d.findChild<QLineEdit*>(QStringLiteral("Edit1"));
  s.EditVisible = edit->isVisible();
  s.EditBox = edit->geometry();
  s.EditText = edit->text();
  s.EditFocused = d.focusWidget() == edit;
  return s;
}

// Types any text, not only Latin-1, as key presses carrying the characters.
void Type(QWidget* w, const QString& text) {
  for (QChar c : text)
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Opens the dialog with the value and looks at it, then cancels it.
TSeen ShowAndLook(THighscoreDlg& dlg, int32_t value) {
  TSeen seen;
  TModalAnswer answer([&](QDialog& d) {
    seen = Look(d);
    d.reject();
  });
  dlg.ShowModal(value);
  return seen;
}

void PressOk(QDialog& d) {
  QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
}

}  // namespace

class HighscoreDlgTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::unique_ptr<TSettingsStore> store_;
  TChiffre chiffre_;
  QString highString_ = QStringLiteral("g07");
  int language_ = 0;

  void StoreTable(const QString& id, std::array<int32_t, 5> scores) {
    THighTable t;
    for (int k = 0; k < 5; ++k) {
      t.Scores[k] = scores[k];
      t.Names[k] = QStringLiteral("P%1").arg(k);
    }
    t.Save(*store_, chiffre_, id, ReadPlayerName(*store_));
  }

  THighTable Stored(const QString& id) const { return THighTable::Load(*store_, chiffre_, id); }

  QByteArray StoreFile() const {
    QFile f(store_->FileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

private slots:
  void init() {
    QFile::remove(dir_.filePath(QStringLiteral("store.ini")));
    store_ = std::make_unique<TSettingsStore>(dir_.filePath(QStringLiteral("store.ini")));
    language_ = 0;
  }

  // A fresh table shows five empty rows; OK then writes all five and the
  // player name even though nothing changed.
  void displayFreshTableThenOk() {
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    TSeen seen;
    TModalAnswer answer([&](QDialog& d) {
      seen = Look(d);
      PressOk(d);
    });
    dlg.ShowModal(0);
    QVERIFY(answer.Opened);
    QCOMPARE(seen.Ranks, QStringList({"1.   ", "2.   ", "3.   ", "4.   ", "5.   "}));
    QCOMPARE(seen.Names, QStringList(5, QStringLiteral("Mr. Brain")));
    QCOMPARE(seen.Scores, QStringList(5, QStringLiteral("-----")));
    QVERIFY(!seen.EditVisible);
    for (int k = 0; k < 5; ++k) {
      QCOMPARE(store_->ReadString(kSection, highString_ + QString::number(k), QString()),
               chiffre_.Encode(QStringLiteral("0,Mr. Brain")));
    }
    QCOMPARE(store_->ReadString(kSection, QStringLiteral("player"), QString()),
             QStringLiteral("Mr. Brain"));
  }

  // The new result goes below an equal score; the name field sits over the
  // new row holding the last name, and what is typed there is stored as is.
  void entryTypedNameIsStored() {
    StoreTable(highString_, {500, 300, 0, 0, 0});
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    TSeen seen;
    const QString typed = QStringLiteral("Jörg, Ærø & Čapek Ω");
    TModalAnswer answer([&](QDialog& d) {
      seen = Look(d);
      auto* edit = d.findChild<QLineEdit*>(QStringLiteral("Edit1"));
      edit->clear();
      Type(edit, typed);
      QTest::keyClick(edit, Qt::Key_Return);
    });
    dlg.ShowModal(-300);
    QVERIFY(answer.Opened);
    QVERIFY(seen.EditVisible);
    QVERIFY(seen.EditFocused);
    QCOMPARE(seen.EditBox, QRect(60, 20 + 21 * 2, 140, 15));
    QCOMPARE(seen.EditText, QStringLiteral("Mr. Brain"));
    QCOMPARE(seen.Scores, QStringList({"500", "300", "300", "-----", "-----"}));

    const THighTable t = Stored(highString_);
    QCOMPARE(t.Scores, (std::array<int32_t, 5>{500, 300, 300, 0, 0}));
    QCOMPARE(t.Names[2], typed);
    QCOMPARE(t.Names[3], QStringLiteral("P2"));
    QCOMPARE(ReadPlayerName(*store_), typed);

    // The next entry offers the name typed last; a display shows no field.
    seen = ShowAndLook(dlg, -301);
    QCOMPARE(seen.EditText, typed);
    QCOMPARE(seen.EditBox.top(), 20 + 21 * 1);
    QVERIFY(!ShowAndLook(dlg, 0).EditVisible);
  }

  // The name field lies over its row's name label and hides the old name:
  // what the player types is all that shows there.
  void entryFieldCoversTheRowName() {
    StoreTable(highString_, {500, 300, 200, 0, 0});
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    QWidget* onTop = nullptr;
    QWidget* edit = nullptr;
    QString underneath;
    TModalAnswer answer([&](QDialog& d) {
      edit = d.findChild<QLineEdit*>(QStringLiteral("Edit1"));
      onTop = d.childAt(edit->geometry().center());
      underneath = d.findChild<QLabel*>(QStringLiteral("pla1"))->text();
      d.reject();
    });
    dlg.ShowModal(-400);
    QVERIFY(answer.Opened);
    QCOMPARE(onTop, edit);
    QVERIFY(underneath.isEmpty());
  }

  // An OK is one save of the file, the name and the five rows together, so
  // that no moment holds a table half old and half new.
  void okSavesOnce() {
    StoreTable(highString_, {500, 300, 0, 0, 0});
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    TSaveCounter counter(store_->FileName());
    TModalAnswer answer([&](QDialog& d) { PressOk(d); });
    dlg.ShowModal(-400);
    QVERIFY(answer.Opened);
    QCOMPARE(counter.Saves(), 1);
    QCOMPARE(Stored(highString_).Scores, (std::array<int32_t, 5>{500, 400, 300, 0, 0}));
  }

  // Cancel, Esc and closing leave the store byte for byte as it was, and
  // the next display shows the old table without a name field.
  void entryCancelledWritesNothing_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("cancel button") << 0;
    QTest::newRow("esc") << 1;
    QTest::newRow("close") << 2;
  }
  void entryCancelledWritesNothing() {
    QFETCH(int, how);
    StoreTable(highString_, {900, 800, 700, 0, 0});
    const QByteArray before = StoreFile();
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    TModalAnswer answer([&](QDialog& d) {
      d.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Nobody"));
      if (how == 0)
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
      if (how == 1) QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
      if (how == 2) d.close();
    });
    dlg.ShowModal(-1000);
    QVERIFY(answer.Opened);
    QCOMPARE(StoreFile(), before);
    const TSeen seen = ShowAndLook(dlg, 0);
    QCOMPARE(seen.Scores, QStringList({"900", "800", "700", "-----", "-----"}));
    QVERIFY(!seen.EditVisible);
  }

  // No window and no write when the result earns no place.
  void resultWithoutPlaceShowsNothing_data() {
    QTest::addColumn<int>("value");
    QTest::newRow("tie with the last row") << -500;
    QTest::newRow("below the last row") << -3;
    QTest::newRow("negative result") << 42;
  }
  void resultWithoutPlaceShowsNothing() {
    QFETCH(int, value);
    StoreTable(highString_, {500, 500, 500, 500, 500});
    const QByteArray before = StoreFile();
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    TModalAnswer answer([](QDialog& d) { d.reject(); });
    dlg.ShowModal(value);
    QVERIFY(!answer.Opened);
    QCOMPARE(StoreFile(), before);
  }

  // A game ending with score 0 only displays the table.
  void zeroScoreDisplays() {
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    const TSeen seen = ShowAndLook(dlg, -0);
    QCOMPARE(seen.Ranks.size(), 5);
    QVERIFY(!seen.EditVisible);
  }

  // Clearing drops the entry too and empties only the table on display.
  void clearAllWithOk() {
    StoreTable(highString_, {900, 800, 0, 0, 0});
    StoreTable(QStringLiteral("g06"), {10, 0, 0, 0, 0});
    StoreTable(QStringLiteral("t01"), {20, 0, 0, 0, 0});
    store_->WriteString(kSection, QStringLiteral("player"), QStringLiteral("Ann"));
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    TModalAnswer answer([&](QDialog& d) {
      d.findChild<QCheckBox*>(QStringLiteral("ClearBox"))->setChecked(true);
      PressOk(d);
    });
    dlg.ShowModal(-850);
    QVERIFY(answer.Opened);
    const THighTable cleared = Stored(highString_);
    QCOMPARE(cleared.Scores, (std::array<int32_t, 5>{}));
    QCOMPARE(cleared.Names[0], QStringLiteral("Mr. Brain"));
    QCOMPARE(ReadPlayerName(*store_), QStringLiteral("Mr. Brain"));
    QCOMPARE(Stored(QStringLiteral("g06")).Scores[0], 10);
    QCOMPARE(Stored(QStringLiteral("t01")).Scores[0], 20);

    // The box is unticked again at the next opening.
    bool ticked = true;
    TModalAnswer display([&](QDialog& d) {
      ticked = d.findChild<QCheckBox*>(QStringLiteral("ClearBox"))->isChecked();
      d.reject();
    });
    dlg.ShowModal(0);
    QVERIFY(!ticked);
  }

  // The identifier is read at every opening: after a colour change the
  // dialog shows and writes the other table.
  void followsTheTableIdentifier() {
    StoreTable(QStringLiteral("g06"), {66, 0, 0, 0, 0});
    StoreTable(QStringLiteral("g07"), {77, 0, 0, 0, 0});
    highString_ = QStringLiteral("g06");
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    const QString first = ShowAndLook(dlg, 0).Scores[0];
    highString_ = QStringLiteral("g07");
    TModalAnswer entry([&](QDialog& d) { PressOk(d); });
    dlg.ShowModal(-70);
    QCOMPARE(first, QStringLiteral("66"));
    QCOMPARE(Stored(QStringLiteral("g07")).Scores, (std::array<int32_t, 5>{77, 70, 0, 0, 0}));
    QCOMPARE(Stored(QStringLiteral("g06")).Scores[1], 0);
    highString_ = QStringLiteral("g07");
  }

  // Rows altered outside the program count as empty and the dialog works.
  void alteredRowsAreEmpty() {
    store_->WriteString(kSection, highString_ + QStringLiteral("0"),
                        chiffre_.Encode(QStringLiteral("400,Ann")));
    store_->WriteString(kSection, highString_ + QStringLiteral("1"),
                        QStringLiteral("garbage without comma"));
    store_->WriteString(kSection, highString_ + QStringLiteral("2"),
                        chiffre_.Encode(QStringLiteral("1e3,Bob")));
    THighscoreDlg dlg(nullptr, language_, QImage(), *store_, chiffre_, highString_);
    TModalAnswer answer([&](QDialog& d) { PressOk(d); });
    dlg.ShowModal(-5);
    QVERIFY(answer.Opened);
    QCOMPARE(Stored(highString_).Scores, (std::array<int32_t, 5>{400, 5, 0, 0, 0}));
  }

  void germanTextsAndBackground() {
    language_ = 1;
    QImage picture(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) picture.setPixel(x, y, qRgb(x % 256, y, 40 + x / 256));
    }
    THighscoreDlg dlg(nullptr, language_, picture, *store_, chiffre_, highString_);
    QString title, cancel, del;
    QImage shot;
    TModalAnswer answer([&](QDialog& d) {
      title = d.windowTitle();
      cancel = d.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->text();
      del = d.findChild<QLabel*>(QStringLiteral("delcheck"))->text();
      shot = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
      d.reject();
    });
    dlg.ShowModal(0);
    QCOMPARE(title, QStringLiteral("Quadrillo - Bestenliste"));
    QCOMPARE(cancel, QStringLiteral("Abbruch"));
    QCOMPARE(del, QStringLiteral("alle Einträge löschen"));
    QCOMPARE(shot.size(), QSize(320, 200));
    for (QPoint p : {QPoint(3, 3), QPoint(300, 140), QPoint(100, 190)})
      QCOMPARE(shot.pixel(p), picture.pixel(p));
    for (QPoint p :
         {QPoint(0, 0), QPoint(319, 199), QPoint(8, 8), QPoint(312, 128), QPoint(168, 136)}) {
      QCOMPARE(shot.pixel(p), qRgb(0, 0, 0));
    }
  }
};

}  // namespace qdro

QTEST_MAIN(qdro::HighscoreDlgTest)
#include "p_high_test.moc"
