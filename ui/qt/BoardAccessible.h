// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board as assistive technology sees it: the board view is a table of the field's rows
// and columns whose cells are named by their letters; the pending pick is the selected cell
// and the keyboard cursor's cell the focused one. Every answer comes from the board view's
// sight, the board as last shown; nothing here holds a rule. (The time bar's interface is in
// TimeBarAccessible.h; one factory puts both into Qt.)

#include <QAccessibleWidget>
#include <map>
#include <utility>

#include "ui/BoardSight.h"

namespace quenlow {

class BoardView;

// Puts the board view's and the time bar's interfaces into Qt's accessibility, once for the
// whole program. Qt asks for them only while assistive technology is active.
void InstallAccessibleInterfaces();

// Tells assistive technology what changed on the board view between two readings. Call only
// while accessibility is active.
void ReportSightChanges(BoardView& view, const SightChanges& changes);

class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardTableAccessible(BoardView* view);
  ~BoardTableAccessible() override;

  BoardView* View() const;
  // The board as the view last showed it; no field once the view is gone.
  const BoardSight& Sight() const;
  // The interface of a cell of the field, kept for as long as the table lives so that a screen
  // reader's cache can follow it; none for a cell outside the field.
  QAccessibleInterface* CellInterface(Cell cell) const;

  // QAccessibleInterface.
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface. The board is read-only: nothing selects rows or columns.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Sight().Cols; }
  int rowCount() const override { return Sight().Rows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;  // by column and row
};

}  // namespace quenlow
