// The main window as a user meets it: start state, layout, the direction
// choice, the keys, the about box and the exit.
#include <functional>

#include <QDialog>
#include <QHeaderView>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "Unit1.h"
#include "window_platform.h"
#include "window_test_support.h"
#include "zb_common.h"

using namespace testing_support;

namespace {

// The startup status line, which is also the about text's first line.
const QString kStartup = QStringLiteral("Verbanox, verzió 0.93 (2005.12.06)");

// Hungarian, Esperanto.
const TestTable& SmallTable() {
  // Built once and kept for the whole process, so the table outlives every window made over it, as
  // TForm1's constructor requires.
  static const TestTable table({
      {"kutya", "hundo"},
      {"kutyaól", "hundejo"},
      {"kis kutya", "hundeto"},
      {"ház", "domo"},
      {"kamra", "chambro"},
  });
  return table;
}

// The outcomes Observe can tell apart after a key press; Nothing means the window showed none of
// the changes it checks.
enum class Effect { Search, Typed, Magyar, About, Exit, Nothing };

}  // namespace

// Lets QTest data rows and QFETCH carry Effect and std::function values, which Qt's meta-type
// system handles only for registered types.
Q_DECLARE_METATYPE(Effect)
Q_DECLARE_METATYPE(std::function<void(QDialog*)>)

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;

  QWidget* Named(const QString& name) {
    // Form1 names the window itself, which findChild cannot return because it searches only the
    // window's children.
    return name == QStringLiteral("Form1") ? form.get() : form->findChild<QWidget*>(name);
  }

  // What a key did, judged from the window afterwards.
  Effect Observe(const SeenBox& box, const QString& statusBefore, const QString& editBefore) {
    // The checks run in this order: an about box outranks everything, a hidden window means exit,
    // and only then does a changed status line mean a search or a switch to Hungarian.
    if (box.shown) return Effect::About;
    if (!form->isVisible()) return Effect::Exit;
    if (form->StatusBar1->currentMessage() != statusBefore) {
      // A search always ends with the found message, while ChooseDirection empties the status
      // line; so a change that is not a search counts as Magyar only when the Hungarian button is
      // checked.
      if (form->StatusBar1->currentMessage().endsWith(QStringLiteral(" rekordot találtam."))) return Effect::Search;
      if (form->RadioButton2->isChecked()) return Effect::Magyar;
    }
    // Only a key that reached the query box as text changes its content.
    if (form->Edit1->text() != editBefore) return Effect::Typed;
    return Effect::Nothing;
  }

 private slots:
  // Each test gets a new window over the small table after FreshStart, so the grid and controls of
  // one test never reach the next.
  void init() {
    FreshStart();
    form = ShowForm(SmallTable().View());
  }
  void cleanup() { form.reset(); }

  // The window as first shown: Esperanto headers on the left, one empty data row, the startup
  // status, the search button in place of the hidden, disabled stop button, and focus in the
  // 500-character query box.
  void startState() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Verbanox"));
    QCOMPARE(form->StatusBar1->currentMessage(), kStartup);
    QVERIFY(form->StatusBar1->isVisible());
    QVERIFY(!form->StatusBar1->isSizeGripEnabled());
    QCOMPARE(Row(*form, 0), (QStringList{"Eszperantó", "Magyar"}));
    QCOMPARE(form->StringGrid1->rowCountWithHeader(), 2);
    QCOMPARE(Row(*form, 1), (QStringList{"", ""}));
    QVERIFY(form->RadioButton1->isChecked());
    QVERIFY(!form->RadioButton2->isChecked());
    QVERIFY(EsperantoSelected);
    QVERIFY(form->Edit1->text().isEmpty());
    QCOMPARE(form->Edit1->maxLength(), 500);
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QVERIFY(form->Button3->isVisible() && form->Button3->isEnabled());
    QVERIFY(!form->Button4->isVisible() && !form->Button4->isEnabled());
    QVERIFY(!form->ProgressBar1->isVisible());
    QCOMPARE(form->ProgressBar1->minimum(), 0);
    // Button3Click passes this maximum to ComputeMessageInterval and moves the bar on by one at
    // each yield point.
    QCOMPARE(form->ProgressBar1->maximum(), 100);
    QCOMPARE(form->Label1->text(), QStringLiteral("Keresendő szó:"));
    QCOMPARE(form->Button3->text(), QStringLiteral("Kere&sés"));
    QCOMPARE(form->Button4->text(), QStringLiteral("&Stop"));
    QCOMPARE(form->Button1->text(), QStringLiteral("&Névjegy"));
    QCOMPARE(form->Button2->text(), QStringLiteral("&Kilépés"));
    QCOMPARE(form->GroupBox1->title(), QStringLiteral("Nyelv"));
    QCOMPARE(form->RadioButton1->text(), QStringLiteral("&Eszperantó"));
    QCOMPARE(form->RadioButton2->text(), QStringLiteral("&Magyar"));
    QVERIFY(!form->windowIcon().isNull());
  }

  // This works only because the constructor activates every layout before FormCreate, which sets
  // the column widths from the grid's width at that moment.
  void builtHiddenWithTheDesignedGrid() {
    // Before the window is shown its controls stand as designed: columns of half
    // the 629-pixel grid, and no direction handler has run.
    TForm1 hidden(SmallTable().View());
    QCOMPARE(hidden.StringGrid1->width(), 629);
    QCOMPARE(hidden.StringGrid1->columnWidths(), 314);
    QCOMPARE(hidden.StatusBar1->currentMessage(), kStartup);
  }

  void designedLayout() {
    QCOMPARE(form->size(), QSize(629, 437));
    QCOMPARE(form->minimumSize(), QSize(629, 128));
    QCOMPARE(form->font().pointSize(), 8);
    // Rows 18 pixels high, the header's too, and the columns half the grid.
    QCOMPARE(form->StringGrid1->rowHeights(), 18);
    // 18 follows from FormCreate's rule, the grid font's rounded point size plus 10, for an
    // 8-point font; the header is held to the same height.
    QCOMPARE(form->StringGrid1->rowHeight(0), 18);
    QCOMPARE(form->StringGrid1->horizontalHeader()->height(), 18);
    QCOMPARE(form->StringGrid1->width(), 629);
    // 629 / 2 rounds down to 314, so the two columns together cover 628 of the grid's 629 pixels.
    QCOMPARE(form->StringGrid1->columnWidth(0), 314);
    QCOMPARE(form->StringGrid1->columnWidth(1), 314);
    QCOMPARE(form->StringGrid1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The fixed places inside the top strip.
    QCOMPARE(form->Label1->pos(), QPoint(2, 2));
    QCOMPARE(form->Edit1->geometry(), QRect(2, 18, 199, 21));
    QCOMPARE(form->Button3->geometry(), QRect(208, 8, 75, 33));
    QCOMPARE(form->Button4->geometry(), QRect(208, 8, 75, 33));
    QCOMPARE(form->GroupBox1->geometry(), QRect(288, 0, 169, 41));
    QCOMPARE(form->Button1->geometry(), QRect(8, 8, 75, 33));
    QCOMPARE(form->Button2->geometry(), QRect(88, 8, 75, 33));
  }

  void bandsFollowTheWindow_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("design") << QSize(629, 437);
    QTest::newRow("wider and taller") << QSize(900, 600);
    QTest::newRow("lowest") << QSize(629, 128);
  }
  void bandsFollowTheWindow() {
    QFETCH(QSize, client);
    form->resize(client);
    QTRY_COMPARE(form->size(), client);
    // The top strip is 49 pixels and the bottom one 20, so the middle band takes height − 69; at
    // the lowest size, 128, that leaves 59 pixels for the grid.
    QCOMPARE(form->Panel1->geometry(), QRect(0, 0, client.width(), 49));
    QCOMPARE(form->Panel3->geometry(), QRect(0, client.height() - 20, client.width(), 20));
    QCOMPARE(form->Panel2->geometry(), QRect(0, 49, client.width(), client.height() - 69));
    QCOMPARE(form->StringGrid1->geometry(), QRect(0, 0, client.width(), client.height() - 69));
    // The right-hand 168 pixels of the top strip are a fixed panel; the left panel takes what
    // remains, 732 at a width of 900.
    QCOMPARE(form->Panel5->geometry(), QRect(client.width() - 168, 0, 168, 49));
    QCOMPARE(form->Panel4->geometry(), QRect(0, 0, client.width() - 168, 49));
    QCOMPARE(form->StatusBar1->geometry(), QRect(0, 0, client.width(), 20));
  }

  void columnsAreHalfTheGrid_data() {
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("columnWidth");
    // Odd widths round down, since FormResize divides integers: 631 / 2 = 315 and 1001 / 2 = 500.
    QTest::newRow("629") << 629 << 314;
    QTest::newRow("630") << 630 << 315;
    QTest::newRow("631") << 631 << 315;
    QTest::newRow("1001") << 1001 << 500;
  }
  void columnsAreHalfTheGrid() {
    QFETCH(int, gridWidth);
    QFETCH(int, columnWidth);
    // Resizing the window changes the grid's width, whose resize event the window's filter answers
    // with FormResize; QTRY_COMPARE retries until that has been handled.
    form->resize(gridWidth, 437);
    QTRY_COMPARE(form->StringGrid1->width(), gridWidth);
    QCOMPARE(form->StringGrid1->columnWidth(0), columnWidth);
    QCOMPARE(form->StringGrid1->columnWidth(1), columnWidth);
    // And back: the widths follow every change of size.
    form->resize(629, 437);
    QTRY_COMPARE(form->StringGrid1->columnWidth(0), 314);
  }

  void sizeChangedBeforeFirstShowing() {
    TForm1 other(SmallTable().View());
    // Resized before its first showing, the window must still end with columns half of the
    // 800-pixel grid, since the grid's resize at the first showing runs FormResize.
    other.resize(800, 500);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCOMPARE(other.StringGrid1->width(), 800);
    QCOMPARE(other.StringGrid1->columnWidth(0), 400);
  }

  void tabOrder() {
    // Only the checked language button is a tab stop; the hidden stop button is skipped.
    const QList<QWidget*> expected = {form->Button3, form->RadioButton1, form->Button1, form->Button2,
                                      form->StringGrid1, form->Edit1};
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    // Each Tab must move focus to the next widget in the list, coming back to the query box after
    // the grid.
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // Once Hungarian is checked the tab stop moves with the check, so Tab from the search button
    // reaches RadioButton2.
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    form->Button3->setFocus();
    QTest::keyClick(form->Button3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->RadioButton2);
  }

  void directionChoice() {
    form->Edit1->setText(QStringLiteral("kutya"));
    // A click on the button already checked changes nothing.
    QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
    QCOMPARE(form->StatusBar1->currentMessage(), kStartup);

    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    QVERIFY(form->RadioButton2->isChecked());
    QCOMPARE(Row(*form, 0), (QStringList{"Magyar", "Eszperantó"}));
    QCOMPARE(form->StringGrid1->rowCountWithHeader(), 2);
    QCOMPARE(Row(*form, 1), (QStringList{"", ""}));
    QCOMPARE(form->StatusBar1->currentMessage(), QString());
    QVERIFY(!EsperantoSelected);
    QCOMPARE(form->Edit1->text(), QStringLiteral("kutya"));

    // The same query in the new direction lists the Hungarian text on the left.
    form->Button3->click();
    // Searching kutya in Hungarian finds three pairs: kutya exactly, kis kutya as a whole word and
    // kutyaól in part; the exact match comes first, in row 1.
    QCOMPARE(Row(*form, 1), (QStringList{"kutya", "hundo"}));
    QCOMPARE(form->StatusBar1->currentMessage(), QStringLiteral("3 rekordot találtam."));

    // Back to Esperanto: the result leaves the screen, the start headers return.
    QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
    QCOMPARE(Row(*form, 0), (QStringList{"Eszperantó", "Magyar"}));
    QCOMPARE(form->StringGrid1->rowCountWithHeader(), 2);
    QCOMPARE(Row(*form, 1), (QStringList{"", ""}));
    QCOMPARE(form->StatusBar1->currentMessage(), QString());
    QVERIFY(EsperantoSelected);
  }

  void directionHandlerOfAnUncheckedButtonDoesNothing() {
    // Called directly while RadioButton2 is unchecked, the handler's isChecked guard keeps
    // ChooseDirection from running, so headers, status and direction stay as they were.
    form->RadioButton2Click();
    QCOMPARE(Row(*form, 0), (QStringList{"Eszperantó", "Magyar"}));
    QCOMPARE(form->StatusBar1->currentMessage(), kStartup);
    QVERIFY(EsperantoSelected);
  }

  void keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Effect>("effect");
    // A caption letter acts alone outside the query box but needs Alt inside it, where a bare
    // letter is typed; Enter searches except on the about and exit buttons, and Ctrl+Enter and Esc
    // do nothing.
    const int none = Qt::NoModifier, alt = Qt::AltModifier;
    QTest::newRow("Enter in the query box") << "Edit1" << int(Qt::Key_Return) << none << Effect::Search;
    QTest::newRow("keypad Enter in the query box") << "Edit1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                                   << Effect::Search;
    QTest::newRow("Enter on a language button") << "RadioButton1" << int(Qt::Key_Return) << none << Effect::Search;
    QTest::newRow("Enter in the grid") << "StringGrid1" << int(Qt::Key_Return) << none << Effect::Search;
    QTest::newRow("Enter on the search button") << "Button3" << int(Qt::Key_Return) << none << Effect::Search;
    QTest::newRow("Enter on the about button") << "Button1" << int(Qt::Key_Return) << none << Effect::About;
    QTest::newRow("Enter on the exit button") << "Button2" << int(Qt::Key_Return) << none << Effect::Exit;
    QTest::newRow("Ctrl+Enter") << "Edit1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << Effect::Nothing;
    QTest::newRow("Alt+S in the query box") << "Edit1" << int(Qt::Key_S) << alt << Effect::Search;
    QTest::newRow("S typed in the query box") << "Edit1" << int(Qt::Key_S) << none << Effect::Typed;
    QTest::newRow("S alone in the grid") << "StringGrid1" << int(Qt::Key_S) << none << Effect::Search;
    QTest::newRow("Alt+M in the query box") << "Edit1" << int(Qt::Key_M) << alt << Effect::Magyar;
    QTest::newRow("M alone on a button") << "Button3" << int(Qt::Key_M) << none << Effect::Magyar;
    QTest::newRow("Alt+N in the query box") << "Edit1" << int(Qt::Key_N) << alt << Effect::About;
    QTest::newRow("N alone in the grid") << "StringGrid1" << int(Qt::Key_N) << none << Effect::About;
    QTest::newRow("K alone in the grid") << "StringGrid1" << int(Qt::Key_K) << none << Effect::Exit;
    QTest::newRow("K typed in the query box") << "Edit1" << int(Qt::Key_K) << none << Effect::Typed;
    QTest::newRow("Alt+K on a language button") << "RadioButton1" << int(Qt::Key_K) << alt << Effect::Exit;
    QTest::newRow("a letter no caption carries") << "StringGrid1" << int(Qt::Key_X) << none << Effect::Nothing;
    QTest::newRow("Esc in the query box") << "Edit1" << int(Qt::Key_Escape) << none << Effect::Nothing;
    QTest::newRow("Esc in the grid") << "StringGrid1" << int(Qt::Key_Escape) << none << Effect::Nothing;
    QTest::newRow("Esc on the exit button") << "Button2" << int(Qt::Key_Escape) << none << Effect::Nothing;
  }
  void keys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Effect, effect);
    // With hundo in the box a search finds the one exact pair of the small table and changes the
    // status line to 1 rekordot találtam., which Observe can see.
    form->Edit1->setText(QStringLiteral("hundo"));
    QWidget* target = Named(focus);
    QVERIFY(target);
    target->setFocus();
    // The key must reach the widget named in the row; a failed setFocus would send it to another
    // widget.
    QCOMPARE(QApplication::focusWidget(), target);
    const QString statusBefore = form->StatusBar1->currentMessage();
    const QString editBefore = form->Edit1->text();
    const SeenBox box = WithModalBox([&] {
      QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      // Handles what the key queued, such as the quit request an exit leaves waiting, before
      // Observe reads the window.
      verbanox::ui::ProcessPendingMessages();
    });
    QCOMPARE(Observe(box, statusBefore, editBefore), effect);
    if (effect == Effect::Exit) QVERIFY(verbanox::ui::Terminating());
    if (effect == Effect::Magyar) QCOMPARE(QApplication::focusWidget(), form->RadioButton2);
    if (effect != Effect::Exit) QVERIFY(!verbanox::ui::Terminating());
  }

  void aboutBox() {
    const SeenBox box = WithModalBox([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    QVERIFY(box.shown);
    QVERIFY(box.closed);
    QCOMPARE(box.title, QStringLiteral("Verbanox"));
    QCOMPARE(box.buttons, QStringList{"OK"});
    QVERIFY(!box.showsPicture);
    QCOMPARE(box.text, verbanox::ui::FromCp1250(TForm1::AboutText()));
    const QStringList lines = box.text.split(u'\n');
    // Fourteen lines: the startup line, blanks at 2, 6 and 10, the word list's line at 3, and
    // three upper-case lines at the end, none padded with spaces.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[0], kStartup);
    QCOMPARE(lines[3], QStringLiteral("Szóállomány, 05.11.09. verzió"));
    for (int i = 0; i < lines.size(); ++i) {
      const bool empty = i == 2 || i == 6 || i == 10;
      QCOMPARE(lines[i].isEmpty(), empty);
      QCOMPARE(lines[i].trimmed(), lines[i]);
    }
    for (int i = 11; i < 14; ++i) QCOMPARE(lines[i], lines[i].toUpper());
    QVERIFY(!box.text.contains(u'\r') && !box.text.contains(u'\t'));
  }

  void aboutBoxClosesAndChangesNothing_data() {
    QTest::addColumn<std::function<void(QDialog*)>>("close");
    QTest::newRow("Enter") << std::function<void(QDialog*)>(PressEnterIn);
    QTest::newRow("Esc") << std::function<void(QDialog*)>(PressEscIn);
    QTest::newRow("OK") << std::function<void(QDialog*)>(ClickOkIn);
    QTest::newRow("close box") << std::function<void(QDialog*)>(CloseBoxOf);
  }
  void aboutBoxClosesAndChangesNothing() {
    QFETCH(std::function<void(QDialog*)>, close);
    form->Edit1->setText(QStringLiteral("hundo"));
    // A search for hundo first fills the grid and status line, so the check shows that closing the
    // box in any of the four ways leaves them untouched.
    form->Button3->click();
    const QStringList rows = DataRows(*form);
    const QString status = form->StatusBar1->currentMessage();
    const SeenBox box = WithModalBox([&] { form->Button1->click(); }, close);
    QVERIFY(box.shown);
    QVERIFY(box.closed);
    QCOMPARE(DataRows(*form), rows);
    QCOMPARE(form->StatusBar1->currentMessage(), status);
    QCOMPARE(form->Edit1->text(), QStringLiteral("hundo"));
    QVERIFY(EsperantoSelected);
    // The match counts are globals filled by the scan; after the box their sum must still equal
    // the number of rows on screen.
    QCOMPARE(int(ExactMatchCount) + WholeWordMatchCount + PartialMatchCount, rows.size());
    QVERIFY(form->isVisible());
  }

  void messageBoxBreaksOnlyLongLines() {
    const int half = form->screen()->geometry().width() / 2;
    const SeenBox shortBox = WithModalBox([] { verbanox::ui::ShowModalMessage(QStringLiteral("Rövid sor.\nMásik.")); });
    // A two-line message stays under half the screen's width and exactly two lines high, so short
    // lines are not broken.
    QVERIFY(shortBox.textWidth < half);
    QCOMPARE(shortBox.textHeight, 2 * shortBox.lineHeight);

    // 200 copies of "szó " trimmed give one line of 799 characters, which must wrap within half
    // the screen into at least three lines.
    const QString longLine = QStringLiteral("szó ").repeated(200).trimmed();
    const SeenBox longBox = WithModalBox([&] { verbanox::ui::ShowModalMessage(longLine); });
    QVERIFY(longBox.textWidth <= half);
    QVERIFY(longBox.textHeight >= 3 * longBox.lineHeight);
  }

  void exitButtonClosesAndTerminates() {
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    // The quit request waits in the queue until events are handled.
    QVERIFY(!verbanox::ui::Terminating());
    verbanox::ui::ProcessPendingMessages();
    QVERIFY(verbanox::ui::Terminating());
  }

  // Last: these run the program's message loop.
  void messageLoopEndsWithExitCodeZero_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("exit button") << false;
    QTest::newRow("close box") << true;
  }
  void messageLoopEndsWithExitCodeZero() {
    QFETCH(bool, byCloseBox);
    form->hide();
    // The zero-delay timer fires only once RunMessageLoop is running, so the close or exit click
    // happens inside that loop and its return code is the one checked.
    QTimer::singleShot(0, form.get(), [&] {
      if (byCloseBox)
        form->close();
      else
        form->Button2->click();
    });
    QCOMPARE(verbanox::ui::RunMessageLoop(form.get()), 0);
    QVERIFY(verbanox::ui::Terminating());
  }
};

// QTEST_MAIN creates the application the window needs and runs the private slots in declaration
// order, with init and cleanup around each, which keeps the message-loop tests last.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
