// Shared pieces of the window tests: small word tables to inject, a fresh
// program state, a shown form, and a way to look into a modal box.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "Unit1.h"
#include "scan.h"

class QDialog;

namespace testing_support {

// A word table of (Hungarian, Esperanto) pairs given in UTF-8 and stored in the
// program's code page, as the built-in table is.
class TestTable {
 public:
  explicit TestTable(const std::vector<std::pair<std::string, std::string>>& pairs);
  verbanox::WordTableView View() const { return folded_->View(); }
  std::size_t PairCount() const { return cells_.size() / 2; }

 private:
  std::vector<std::string> texts_;
  std::vector<std::string_view> cells_;
  std::unique_ptr<verbanox::FoldedTableCopy> folded_;
};

// The state a newly started program has: Esperanto direction, no stop, empty
// lists, not terminating, the application's title set.
void FreshStart();

// A new main window over the given table, shown and active.
std::unique_ptr<TForm1> ShowForm(const verbanox::WordTableView& table);

// Column 0 and column 1 of a grid row.
QStringList Row(const TForm1& form, int row);
// Every data row, "left | right".
QStringList DataRows(const TForm1& form);

struct SeenBox {
  bool shown = false;
  QString title;
  QString text;
  QStringList buttons;
  bool showsPicture = false;
  int textWidth = 0;
  int textHeight = 0;
  int lineHeight = 0;
  bool closed = false;  // the box was gone once `act` returned
};

// Closing actions for a modal box.
void PressEnterIn(QDialog* box);
void PressEscIn(QDialog* box);
void ClickOkIn(QDialog* box);
void CloseBoxOf(QDialog* box);

// Runs act; if it opens a modal box, records what the box shows and closes it
// with close.
SeenBox WithModalBox(const std::function<void()>& act,
                     const std::function<void(QDialog*)>& close = PressEnterIn);

// Runs f once the next time pending events are handled (for a search: at its
// first yield point).
void AtNextEvents(QObject* context, std::function<void()> f);

}  // namespace testing_support
