/*
 * Helpers shared by the window tests. They build word tables from UTF-8 pairs, reset the globals,
 * show and activate the form, read the grid as text, and catch any modal box that an action opens.
 * TestTable converts each pair to code-page text, builds cells_ from those texts and then a folded
 * copy from cells_.
 */
#include "window_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "cp1250.h"
#include "text_services.h"
#include "window_platform.h"
#include "zb_common.h"

namespace testing_support {

TestTable::TestTable(const std::vector<std::pair<std::string, std::string>>& pairs) {
  texts_.reserve(pairs.size() * 2);
  for (const auto& [hu, eo] : pairs) {
    // value() throws if a text has no code-page form, so a bad fixture fails as soon as it is
    // built.
    texts_.push_back(verbanox::cp1250::FromUtf8(hu).value());
    texts_.push_back(verbanox::cp1250::FromUtf8(eo).value());
  }
  // The folded copy is built from cells_, so it must come after this assign.
  cells_.assign(texts_.begin(), texts_.end());
  folded_ = std::make_unique<verbanox::FoldedTableCopy>(cells_);
}

void FreshStart() {
  verbanox::SetCollationLocale("hu_HU");  // the same order on every machine
  EsperantoSelected = true;
  StopRequested = false;
  ExactMatchCount = 0;
  WholeWordMatchCount = 0;
  PartialMatchCount = 0;
  verbanox::ui::ClearTerminating();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Verbanox"));
}

std::unique_ptr<TForm1> ShowForm(const verbanox::WordTableView& table) {
  auto form = std::make_unique<TForm1>(table);
  form->show();
  // Failed waits only produce warnings, and the test goes on.
  if (!QTest::qWaitForWindowExposed(form.get())) qWarning("form not exposed");
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("form not active");
  return form;
}

QStringList Row(const TForm1& form, int row) {
  return {form.StringGrid1->cellText(0, row), form.StringGrid1->cellText(1, row)};
}

QStringList DataRows(const TForm1& form) {
  QStringList rows;
  // Row 0 is the header and is skipped.
  for (int r = 1; r < form.StringGrid1->rowCountWithHeader(); ++r) rows << Row(form, r).join(QStringLiteral(" | "));
  return rows;
}

// The key goes to the box's focus widget, or to the box itself when none has focus.
void PressEnterIn(QDialog* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); }
void PressEscIn(QDialog* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape); }
void ClickOkIn(QDialog* box) {
  // Only the first button found is clicked; a box without buttons is left open.
  if (auto* ok = box->findChild<QPushButton*>()) QTest::mouseClick(ok, Qt::LeftButton);
}
void CloseBoxOf(QDialog* box) { box->close(); }

SeenBox WithModalBox(const std::function<void()>& act, const std::function<void(QDialog*)>& close) {
  SeenBox seen;
  QTimer poll;
  poll.setInterval(5);
  // The act blocks inside the box's own event loop, so a 5 ms timer inspects the box from within
  // that loop. Only the first box is recorded, the last label with text wins, and close then
  // dismisses it.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || seen.shown) return;
    seen.shown = true;
    seen.title = box->windowTitle();
    for (QPushButton* b : box->findChildren<QPushButton*>()) seen.buttons << b->text();
    for (QLabel* label : box->findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) seen.showsPicture = true;
      if (!label->text().isEmpty()) {
        seen.text = label->text();
        seen.textWidth = label->width();
        seen.textHeight = label->height();
        seen.lineHeight = label->fontMetrics().lineSpacing();
      }
    }
    close(box);
  });
  poll.start();
  act();
  poll.stop();
  // This is true when no modal widget remains once the act has returned.
  seen.closed = QApplication::activeModalWidget() == nullptr;
  return seen;
}

void AtNextEvents(QObject* context, std::function<void()> f) {
  // The queued call runs f at the next event processing in the context's thread, such as a
  // search's yield point, not right away.
  QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
}

}  // namespace testing_support
