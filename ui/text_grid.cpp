/*
 * Wraps a QTableWidget so that callers address row 0 as the horizontal header and rows from 1
 * upward as data, each shifted down by one to the real table row. Both headers are fixed-size and
 * not interactive, and the row header is hidden. Every column shares one width and every row, the
 * header included, shares one height.
 */
#include "text_grid.h"

#include <QHeaderView>

TextGrid::TextGrid(QWidget* parent) : QTableWidget(parent) {
  QHeaderView* header = horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionsMovable(false);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(0);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  QHeaderView* rows = verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setMinimumSectionSize(0);

  setCornerButtonEnabled(false);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
}

void TextGrid::setRowCountWithHeader(int rows) {
  // At least one data row is always kept: 5 gives 4 data rows, while 1, 0 or a negative count give
  // 1, so rowCountWithHeader() never drops below 2.
  setRowCount(rows > 1 ? rows - 1 : 1);
  if (!currentIndex().isValid()) setCurrentCell(0, 0);
}

void TextGrid::setCellText(int column, int row, const QString& text) {
  // Header items are created when first written and reused after that.
  if (row == 0) {
    if (QTableWidgetItem* item = horizontalHeaderItem(column))
      item->setText(text);
    else
      setHorizontalHeaderItem(column, new QTableWidgetItem(text));
    return;
  }
  if (QTableWidgetItem* item = this->item(row - 1, column)) {
    item->setText(text);
    return;
  }
  auto* item = new QTableWidgetItem(text);
  // Enabled and selectable but not editable, which keeps the grid read-only.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  setItem(row - 1, column, item);
}

QString TextGrid::cellText(int column, int row) const {
  // A missing item reads as an empty QString instead of failing.
  const QTableWidgetItem* item = row == 0 ? horizontalHeaderItem(column) : this->item(row - 1, column);
  return item ? item->text() : QString();
}

void TextGrid::setColumnWidths(int width) {
  QHeaderView* header = horizontalHeader();
  // The default size covers columns added later, and resizeSection updates the columns that
  // already exist.
  header->setDefaultSectionSize(width);
  for (int c = 0; c < columnCount(); ++c) header->resizeSection(c, width);
}

int TextGrid::columnWidths() const { return horizontalHeader()->defaultSectionSize(); }

void TextGrid::setRowHeights(int height) {
  QHeaderView* rows = verticalHeader();
  rows->setDefaultSectionSize(height);
  for (int r = 0; r < rowCount(); ++r) rows->resizeSection(r, height);
  // The header row is given the same height as the data rows.
  horizontalHeader()->setFixedHeight(height);
}

int TextGrid::rowHeights() const { return verticalHeader()->defaultSectionSize(); }
