// The search command on the real form: the road of one run, the yield points
// with their progress, stop and close, and what the grid and the status line
// show afterwards.
#include <algorithm>
#include <string>

#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "Unit1.h"
#include "cp1250.h"
#include "window_platform.h"
#include "window_test_support.h"
#include "word_table.h"
#include "zb_common.h"

using namespace testing_support;

namespace {

// The status line after a run reads the hit count followed by this text.
const QString kFound = QStringLiteral(" rekordot találtam.");
// A stopped run puts this text before the count and kFound.
const QString kStopped = QStringLiteral("A keresés meg lett szakítva! ");

// Pads to three digits so that text order matches number order: 7 becomes "007" and sorts before
// "010".
QString N3(int k) { return QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')); }

// 650 pairs whose Hungarian text is one blank, then 50 that hold a blank among
// other text: a Hungarian search for " " meets 700 hits, more than the lists take.
const TestTable& BlankTable() {
  // The lambda runs once, on the first call, and the static table outlives every test.
  static const TestTable table([] {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int k = 0; k < 650; ++k) pairs.emplace_back(" ", "vorto " + N3(k).toStdString());
    for (int k = 0; k < 50; ++k) pairs.emplace_back("ház " + N3(k).toStdString(), "domo " + N3(k).toStdString());
    return pairs;
  }());
  return table;
}

// 1,000 pairs (2,000 cells): an even interval of 10 pairs between yield points.
// Pairs 0 to 10 hold whole-word hits of "hundo" in falling order, the later
// pairs more hits, so a stop after the second yield point shows the ordering.
const TestTable& EvenIntervalTable() {
  // Pair k carries the number 999 - k, so pair 0 reads "999" and later pairs have smaller numbers.
  static const TestTable table([] {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int k = 0; k < 1000; ++k) {
      const std::string n = N3(999 - k).toStdString();
      // Pairs 0 to 10 give 11 hits, and multiples of 97 from 97 to 970 give 10 more, which makes
      // the 21 hits the bar test expects.
      if (k <= 10 || k % 97 == 0)
        pairs.emplace_back("kutya " + n, n + " hundo");
      else
        pairs.emplace_back("szó " + n, "vorto " + n);
    }
    return pairs;
  }());
  return table;
}

// Exact, whole-word and partial hits of "hundo", the latter two out of order.
const TestTable& DogTable() {
  // Against "hundo", "hundejo" and "hundido" do not match, "monarchista" has empty Esperanto text,
  // and "chambro" and "domo" serve the letter and shorter-result tests.
  static const TestTable table({
      {"kutyaól", "hundejo"},
      {"vadkutya", "sovagha hundo"},
      {"kutya", "hundo"},
      {"farok (kutya)", "vosto (hundo)"},
      {"kiskutya", "hundido"},
      {"kutyás", "Hundo-posedanto"},
      {"eb", "Hundo"},
      {"ebadó", "hundoimposto"},
      {"monarchista", ""},
      {"kamra", "chambro"},
      {"ház", "domo"},
  });
  return table;
}

}  // namespace

// Each test function drives a real TForm1 whose Button3 starts a search and Button4 stops it. The
// tests check the form right after the click returns, so they rely on the run finishing inside
// that click.
class SearchCommandTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  // Open connects this to each new form, and the tests compare it with the exact series of bar
  // values a run produced.
  QList<int> steps;  // every value the progress bar was moved to

  void Open(const TestTable& table) { Open(table.View()); }
  // The previous form is destroyed when the pointer is reassigned, so each Open records only the
  // new form's bar.
  void Open(const verbanox::WordTableView& view) {
    form = ShowForm(view);
    steps.clear();
    connect(form->ProgressBar1, &QProgressBar::valueChanged, this, [this](int v) { steps << v; });
  }

  // Clearing steps before the click makes the recorded series belong to this run alone.
  void Search(const QString& query) {
    form->Edit1->setText(query);
    steps.clear();
    form->Button3->click();
  }

  // Upto(3) gives {1, 2, 3}, and with first above last the list is empty.
  static QList<int> Upto(int last, int first = 1) {
    QList<int> values;
    for (int v = first; v <= last; ++v) values << v;
    return values;
  }

  // This is the state every finished or stopped run must leave: input and search enabled, the stop
  // button hidden, the bar hidden, the status line shown, the stop flag cleared and focus on the
  // grid.
  void ExpectIdle() {
    QVERIFY(form->Edit1->isEnabled());
    QVERIFY(form->Button3->isVisible() && form->Button3->isEnabled());
    QVERIFY(!form->Button4->isVisible() && !form->Button4->isEnabled());
    QVERIFY(form->Button1->isEnabled() && form->Button2->isEnabled());
    QVERIFY(form->RadioButton1->isEnabled() && form->RadioButton2->isEnabled());
    QVERIFY(!form->ProgressBar1->isVisible());
    QVERIFY(form->StatusBar1->isVisible());
    QVERIFY(!StopRequested);
    QCOMPARE(QApplication::focusWidget(), form->StringGrid1);
  }

 private slots:
  // The globals that the form and these checks read persist between test functions, so each test
  // starts from reset values.
  void init() { FreshStart(); }
  void cleanup() { form.reset(); }

  // A search is run first so there is something the empty query could wrongly change. Focus is
  // moved away from the grid to prove the notice leaves focus where it was.
  void emptyQueryShowsNoticeAndChangesNothing() {
    Open(DogTable());
    Search(QStringLiteral("hundo"));
    const QStringList rows = DataRows(*form);
    const QString status = form->StatusBar1->currentMessage();
    form->RadioButton1->setFocus();
    const SeenBox box = WithModalBox([&] { Search(QString()); });
    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("Verbanox"));
    QCOMPARE(box.text, QStringLiteral("Nincs mit keresni..."));
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(DataRows(*form), rows);
    QCOMPARE(form->StatusBar1->currentMessage(), status);
    // The counters still hold the previous run's totals, which equal its row count.
    QCOMPARE(int(ExactMatchCount) + WholeWordMatchCount + PartialMatchCount, rows.size());
    QVERIFY(steps.isEmpty());
    QVERIFY(form->Button3->isVisible() && form->Edit1->isEnabled());
    QCOMPARE(form->focusWidget(), form->RadioButton1);
  }

  void esperantoSearchListsExactThenWholeWordThenPartial_data() {
    QTest::addColumn<QString>("query");
    QTest::newRow("hundo") << "hundo";
    QTest::newRow("HUNDO equals hundo") << "HUNDO";
  }
  void esperantoSearchListsExactThenWholeWordThenPartial() {
    QFETCH(QString, query);
    Open(DogTable());
    Search(query);
    // "HUNDO" gives the same rows, so matching ignores case. The hyphen in "Hundo-posedanto" ends
    // a word, while the bracket in "vosto (hundo)" does not.
    QCOMPARE(DataRows(*form), (QStringList{
                                  // exact, in table order
                                  "hundo | kutya",
                                  "Hundo | eb",
                                  // whole-word, by the Esperanto text
                                  "Hundo-posedanto | kutyás",
                                  "sovagha hundo | vadkutya",
                                  // partial (a bracket ends no word), by the Esperanto text
                                  "hundoimposto | ebadó",
                                  "vosto (hundo) | farok (kutya)",
                              }));
    QCOMPARE(form->StatusBar1->currentMessage(), "6" + kFound);
    // Row 0 is the header, whose column order follows the selected language.
    QCOMPARE(Row(*form, 0), (QStringList{"Eszperantó", "Magyar"}));
    ExpectIdle();
  }

  void hungarianSearchPutsHungarianLeftAndListsAPairWithoutEsperanto() {
    Open(DogTable());
    // RadioButton2 selects Hungarian, which swaps both the header and the columns of each row.
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    Search(QStringLiteral("monarch"));
    QCOMPARE(DataRows(*form), QStringList{"monarchista | "});
    QCOMPARE(Row(*form, 0), (QStringList{"Magyar", "Eszperantó"}));
    QCOMPARE(form->StatusBar1->currentMessage(), "1" + kFound);
  }

  // Each list holds at most 200 rows. The 650 exact hits fill the exact list with pairs 0 to 199,
  // and then the whole-word and partial lists with pairs 200 to 599. The remaining exact hits and
  // the 50 "ház" pairs are not shown.
  void oneBlankInHungarianFillsAllThreeListsAndDropsTheRest() {
    Open(BlankTable());
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    Search(QStringLiteral(" "));
    QCOMPARE(form->StatusBar1->currentMessage(), "600" + kFound);
    QCOMPARE(form->StringGrid1->rowCountWithHeader(), 601);
    QCOMPARE(int(ExactMatchCount), 200);
    QCOMPARE(int(WholeWordMatchCount), 200);
    QCOMPARE(int(PartialMatchCount), 200);
    // The exact list keeps table order: pairs 0 to 199.
    for (int r = 1; r <= 200; ++r) QCOMPARE(Row(*form, r), (QStringList{" ", "vorto " + N3(r - 1)}));
    // The whole-word list takes pairs 200 to 399, the partial list 400 to 599;
    // their texts are all equal, so their order within a list is the ordering's.
    for (int list = 0; list < 2; ++list) {
      QStringList got, expected;
      for (int i = 0; i < 200; ++i) {
        got << Row(*form, 201 + list * 200 + i)[1];
        expected << "vorto " + N3(200 + list * 200 + i);
      }
      // The Hungarian texts are all one blank, so ties may come in any order; sorting the
      // zero-padded Esperanto texts makes the check independent of it.
      got.sort();
      QCOMPARE(got, expected);
    }
    // Full lists do not end the scan: it still runs to the last yield point.
    QCOMPARE(steps, Upto(100));
  }

  void queryNoTextHoldsLeavesOneEmptyRow_data() {
    QTest::addColumn<QString>("query");
    QTest::newRow("absent word") << "katzo";
    QTest::newRow("characters the code page cannot hold") << "日本";
    QTest::newRow("one of them among plain letters") << "hundo ñ";
  }
  void queryNoTextHoldsLeavesOneEmptyRow() {
    QFETCH(QString, query);
    Open(DogTable());
    // A first search fills the grid, so the test proves the next run empties it down to one blank
    // row.
    Search(QStringLiteral("hundo"));
    Search(query);
    QCOMPARE(form->StringGrid1->rowCountWithHeader(), 2);
    QCOMPARE(Row(*form, 1), (QStringList{"", ""}));
    QCOMPARE(form->StatusBar1->currentMessage(), "0" + kFound);
    // A query the code page cannot hold still makes an ordinary run that ends at 100.
    QCOMPARE(steps.last(), 100);  // an ordinary run to its end
    ExpectIdle();
  }

  void esperantoLettersTypedWithDiacriticsFindTheHSystem_data() {
    QTest::addColumn<QString>("query");
    QTest::newRow("precomposed") << "ĉambro";
    QTest::newRow("capital") << "ĈAMBRO";
    QTest::newRow("combining circumflex") << "c\u0302ambro";
  }
  // Precomposed, capital and combining forms must all reach the stored h-system text "chambro".
  void esperantoLettersTypedWithDiacriticsFindTheHSystem() {
    QFETCH(QString, query);
    Open(DogTable());
    Search(query);
    QCOMPARE(DataRows(*form), QStringList{"chambro | kamra"});
  }

  void aShorterResultShowsOnlyItsOwnRows() {
    Open(DogTable());
    Search(QStringLiteral("hundo"));
    // The count includes the header, so 7 means 6 hits.
    QCOMPARE(form->StringGrid1->rowCountWithHeader(), 7);
    Search(QStringLiteral("domo"));
    // The rows left over from the longer result must be removed, not just overwritten.
    QCOMPARE(DataRows(*form), QStringList{"domo | ház"});
  }

  void barIsSteppedOncePerYieldPointAndNeverPastItsMaximum() {
    // With an even interval a test on the cell index would yield twice as often.
    Open(EvenIntervalTable());
    Search(QStringLiteral("hundo"));
    // 2,000 cells make 1,000 pairs, and with 10 pairs per yield point the bar gets exactly one
    // step for each of 1 to 100.
    QCOMPARE(steps, Upto(100));
    QCOMPARE(form->ProgressBar1->value(), 100);
    QCOMPARE(form->StatusBar1->currentMessage(), "21" + kFound);
  }

  void searchingState() {
    Open(DogTable());
    form->Edit1->setText(QStringLiteral("hundo"));
    bool checked = false;
    // The queued check runs only when the run processes events, so it sees the form in the middle
    // of a search; checked proves that it ran.
    AtNextEvents(form.get(), [&] {
      QVERIFY(!form->Edit1->isEnabled());
      QVERIFY(!form->Button3->isVisible() && !form->Button3->isEnabled());
      QVERIFY(form->Button4->isVisible() && form->Button4->isEnabled());
      QVERIFY(!form->Button1->isEnabled());
      // Exit stays available while a search runs.
      QVERIFY(form->Button2->isEnabled());
      QVERIFY(!form->RadioButton1->isEnabled() && !form->RadioButton2->isEnabled());
      QVERIFY(form->ProgressBar1->isVisible());
      QCOMPARE(form->ProgressBar1->value(), 0);
      QVERIFY(!form->StatusBar1->isVisible());
      QCOMPARE(form->StringGrid1->rowCountWithHeader(), 2);
      QCOMPARE(Row(*form, 1), (QStringList{"", ""}));
      // Neither the language buttons nor the about button answer now.
      QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
      // Alt+M and Alt+N go to the stop button, the only enabled button near them; Alt+N must open
      // no box.
      QTest::keyClick(form->Button4, Qt::Key_M, Qt::AltModifier);
      const SeenBox box = WithModalBox([&] { QTest::keyClick(form->Button4, Qt::Key_N, Qt::AltModifier); });
      QVERIFY(!box.shown);
      QVERIFY(form->RadioButton1->isChecked());
      checked = true;
    });
    form->Button3->click();
    QVERIFY(checked);
    QVERIFY(EsperantoSelected);
    QCOMPARE(form->StatusBar1->currentMessage(), "6" + kFound);
    ExpectIdle();
  }

  // The stop click is queued and handled at the first yield point, when only pair 0, "999 hundo",
  // has been scanned.
  void stopAtTheFirstYieldPointScansPairZeroAlone() {
    Open(EvenIntervalTable());
    form->Edit1->setText(QStringLiteral("hundo"));
    AtNextEvents(form.get(), [&] { QTest::mouseClick(form->Button4, Qt::LeftButton); });
    steps.clear();
    form->Button3->click();
    QCOMPARE(DataRows(*form), QStringList{"999 hundo | kutya 999"});
    QCOMPARE(form->StatusBar1->currentMessage(), kStopped + "1" + kFound);
    // One step at the yield point, then the jump to full.
    QCOMPARE(steps, (QList<int>{1, 100}));
    ExpectIdle();
  }

  // The 11 hits are whole-word hits sorted by Esperanto text, so "989 hundo" comes first and table
  // order is reversed.
  void stoppedRunStillOrdersItsLists() {
    Open(EvenIntervalTable());
    form->Edit1->setText(QStringLiteral("hundo"));
    // Pressed while the first yield point runs, handled at the second: pairs 0 to 10.
    connect(form->ProgressBar1, &QProgressBar::valueChanged, form.get(), [&](int v) {
      // The click is queued while the first step is being drawn, so the run only handles it at the
      // next yield point.
      if (v == 1) AtNextEvents(form.get(), [&] { form->Button4->click(); });
    });
    steps.clear();
    form->Button3->click();
    QStringList expected;
    for (int k = 10; k >= 0; --k) expected << N3(999 - k) + " hundo | kutya " + N3(999 - k);
    QCOMPARE(DataRows(*form), expected);
    QCOMPARE(form->StatusBar1->currentMessage(), kStopped + "11" + kFound);
    QCOMPARE(steps, (QList<int>{1, 2, 100}));
  }

  void keysDuringARun_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("onExitButton");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << false;
    QTest::newRow("S alone on the stop button") << int(Qt::Key_S) << int(Qt::NoModifier) << false;
    QTest::newRow("Enter on the exit button") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
  }
  // Enter, Alt+S and a plain S each stop the run at its first yield point, while Enter with focus
  // on the exit button ends the program instead.
  void keysDuringARun() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, onExitButton);
    Open(EvenIntervalTable());
    form->Edit1->setText(QStringLiteral("hundo"));
    form->Edit1->setFocus();
    AtNextEvents(form.get(), [&] {
      if (onExitButton) form->Button2->setFocus();
      // The key goes to whichever widget holds focus during the run.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    form->Button3->click();
    if (onExitButton) {
      QVERIFY(verbanox::ui::Terminating());
      QVERIFY(!form->isVisible());
      return;
    }
    QVERIFY(!verbanox::ui::Terminating());
    QCOMPARE(form->StatusBar1->currentMessage(), kStopped + "1" + kFound);
    ExpectIdle();
  }

  // Closing from inside the run marks the program as terminating, and the code after the scan must
  // then leave the window alone.
  void closingDuringARunEndsItWithoutTouchingTheWindow() {
    Open(EvenIntervalTable());
    form->Edit1->setText(QStringLiteral("hundo"));
    AtNextEvents(form.get(), [&] { form->close(); });
    steps.clear();
    form->Button3->click();
    QVERIFY(verbanox::ui::Terminating());
    // Nothing after the scan ran: no rows, no status, no idle state, no bar to full.
    QCOMPARE(steps, QList<int>{1});
    QCOMPARE(form->StringGrid1->rowCountWithHeader(), 2);
    QCOMPARE(Row(*form, 1), (QStringList{"", ""}));
    QCOMPARE(form->StatusBar1->currentMessage(), QStringLiteral("Verbanox, verzió 0.93 (2005.12.06)"));
    // The controls remain in their searching state, because the return to idle never ran.
    QVERIFY(!form->Edit1->isEnabled() && !form->Button3->isEnabled() && form->Button4->isEnabled());
    QVERIFY(form->ProgressBar1->isVisibleTo(form.get()));
    // Pair 0, "999 hundo", was counted as a whole-word hit before the close took effect.
    QCOMPARE(int(WholeWordMatchCount), 1);
  }

  void closingDuringARunEndsTheProgram() {
    Open(EvenIntervalTable());
    // The form is hidden and the run is started from a timer, so that it executes inside
    // RunMessageLoop.
    form->hide();
    form->Edit1->setText(QStringLiteral("hundo"));
    QTimer::singleShot(0, form.get(), [&] {
      // The exit click is queued and handled during the run; the loop must then return 0 without
      // updating the status line.
      AtNextEvents(form.get(), [&] { form->Button2->click(); });
      form->Button3->click();
    });
    QCOMPARE(verbanox::ui::RunMessageLoop(form.get()), 0);
    QVERIFY(verbanox::ui::Terminating());
    QCOMPARE(form->StatusBar1->currentMessage(), QStringLiteral("Verbanox, verzió 0.93 (2005.12.06)"));
  }

  // The built-in table.
  void builtInTableFullScan() {
    const verbanox::WordTableView table = BuiltInWordTable();
    Open(table);
    Search(QStringLiteral("hundo"));
    // With 250 pairs and an interval of 10, there are (250 + 9) / 10 = 25 yield points, so the
    // expected steps are 1 to 25 followed by a final 100.
    const int interval = std::max(1, verbanox::ComputeMessageInterval(table.cellCount, 100));
    const int yieldPoints = int((table.PairCount() + interval - 1) / interval);
    QList<int> expected = Upto(std::min(yieldPoints, 100));
    if (expected.last() != 100) expected << 100;
    QCOMPARE(steps, expected);
    const int rows = DataRows(*form).size();
    QCOMPARE(form->StatusBar1->currentMessage(), QString::number(rows) + kFound);
    const std::size_t containing = verbanox::CountContainingPairs(table, "hundo", true);
    // The count is only compared when at most 200 pairs hold "hundo".
    if (containing <= 200) QCOMPARE(std::size_t(rows), containing);
    // The pairs whose Esperanto text is "hundo" come first, in table order.
    int row = 1;
    for (std::size_t k = 0; k < table.PairCount(); ++k) {
      // Cells alternate between Hungarian (2k) and Esperanto (2k + 1), and exact hits are matched
      // without regard to case.
      if (verbanox::cp1250::UpperCopy(table.cells[2 * k + 1]) != "HUNDO") continue;
      QCOMPARE(Row(*form, row)[0].toUpper(), QStringLiteral("HUNDO"));
      QCOMPARE(Row(*form, row)[1], verbanox::ui::FromCp1250(table.cells[2 * k]));
      ++row;
    }
    ExpectIdle();
  }
};

QTEST_MAIN(SearchCommandTest)
#include "search_command_test.moc"
