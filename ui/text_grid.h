// A read-only grid of texts with one header row, addressed the way the window
// thinks of it: row 0 is the header, rows 1 to rowCountWithHeader() - 1 hold data.
#pragma once

#include <QString>
#include <QTableWidget>

class TextGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit TextGrid(QWidget* parent = nullptr);

  // Rows including the header row; never below 2.
  int rowCountWithHeader() const { return rowCount() + 1; }
  void setRowCountWithHeader(int rows);

  // Column and row as above; row 0 writes the header.
  void setCellText(int column, int row, const QString& text);
  QString cellText(int column, int row) const;

  // One width for every column, one height for every row (the header's too).
  void setColumnWidths(int width);
  int columnWidths() const;
  void setRowHeights(int height);
  int rowHeights() const;

 protected:
  // Typing in the grid does not jump to a row: letters are for the buttons'
  // accelerators there.
  void keyboardSearch(const QString&) override {}
};
