// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/BoardAccessible.h"

#include <QWidget>

#include "ui/BoardDrawing.h"
#include "ui/qt/PictureView.h"
#include "ui/qt/TimeBarAccessible.h"
#include "ui/qt/TimeGauge.h"
#include "ui/qt/Translation.h"

namespace quenlow {

namespace {

// One cell of the board table: the cell in a row and column of the field (from 0). It reads
// the table afresh on every question, so it always answers for the board as it is now.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  BoardCellAccessible(BoardTableAccessible* table, int row, int column)
      : table_(table), row_(row), column_(column) {}

  Cell Place() const { return {column_ + 1, row_ + 1}; }

  bool isValid() const override {
    if (!table_->isValid()) return false;
    return table_->Sight().InField(Place());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::Cell; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    return QString::fromStdString(CellName(table_->Sight(), Place(), Translated));
  }

  QRect rect() const override {
    const BoardSight sight = table_->Sight();
    const BoardView* view = table_->View();
    if (view == nullptr || !sight.InField(Place())) return {};
    const CellRect cell = CellRectangle(LayoutOf(sight.Level), Place());
    // The view's coordinates are the game's pixels.
    const QPoint topLeft = view->mapToGlobal(QPoint(cell.Left, cell.Top));
    return {topLeft, QSize(cell.Right - cell.Left, cell.Bottom - cell.Top)};
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const BoardSight sight = table_->Sight();
    const BoardView* view = table_->View();
    if (view == nullptr || !sight.InField(Place())) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = sight.Pick == Place();
    state.focused = view->hasFocus() && sight.Cursor == Place();
    state.disabled = !view->isEnabled();
    state.invisible = !view->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // QAccessibleTableCellInterface.
  bool isSelected() const override { return table_->Sight().Pick == Place(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  BoardTableAccessible* table_;
  int row_;
  int column_;
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (auto* view = qobject_cast<BoardView*>(object)) return new BoardTableAccessible(view);
  if (auto* gauge = qobject_cast<TimeGauge*>(object)) return new TimeBarAccessible(gauge);
  return nullptr;
}

void Send(QAccessibleInterface* cell, QAccessible::Event type) {
  QAccessibleEvent event(cell, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(InterfaceFor);
    return true;
  }();
  (void)installed;
}

BoardTableAccessible::BoardTableAccessible(BoardView* view)
    : QAccessibleWidget(view, QAccessible::Table, Shown(texts::kBoardName)) {}

BoardTableAccessible::~BoardTableAccessible() {
  for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
}

BoardView* BoardTableAccessible::View() const {
  return static_cast<BoardView*>(widget());
}

BoardSight BoardTableAccessible::Sight() const {
  const BoardView* view = View();
  return view != nullptr ? view->Sight() : BoardSight{};
}

QAccessibleInterface* BoardTableAccessible::CellInterface(int row, int column) const {
  auto& id = cells_[{row, column}];
  if (id == 0) {
    // The cache owns the cell from here; the table's end deletes it.
    id = QAccessible::registerAccessibleInterface(
        new BoardCellAccessible(const_cast<BoardTableAccessible*>(this), row, column));
  }
  return QAccessible::accessibleInterface(id);
}

QString BoardTableAccessible::text(QAccessible::Text t) const {
  // The name stays the board's whatever the view's object name is.
  if (t == QAccessible::Name) return Shown(texts::kBoardName);
  return QAccessibleWidget::text(t);
}

int BoardTableAccessible::childCount() const {
  const BoardSight sight = Sight();
  return sight.Cols * sight.Rows;
}

QAccessibleInterface* BoardTableAccessible::child(int index) const {
  const BoardSight sight = Sight();
  if (index < 0 || index >= sight.Cols * sight.Rows) return nullptr;
  return CellInterface(index / sight.Cols, index % sight.Cols);
}

int BoardTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || child->parent() != this) return -1;
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (cell == nullptr || !child->isValid()) return -1;
  return cell->rowIndex() * Sight().Cols + cell->columnIndex();
}

QAccessibleInterface* BoardTableAccessible::cellAt(int row, int column) const {
  const BoardSight sight = Sight();
  if (!sight.InField({column + 1, row + 1})) return nullptr;
  return CellInterface(row, column);
}

QAccessibleInterface* BoardTableAccessible::childAt(int x, int y) const {
  const BoardSight sight = Sight();
  const BoardView* view = View();
  if (view == nullptr || sight.Cols == 0) return nullptr;
  const QPoint at = view->mapFromGlobal(QPoint(x, y));
  const BoardLayout layout = LayoutOf(sight.Level);
  if (at.x() < layout.OriginX || at.y() < layout.OriginY) return nullptr;
  const int column = (at.x() - layout.OriginX) / layout.CellW;
  const int row = (at.y() - layout.OriginY) / layout.CellH;
  return cellAt(row, column);
}

QAccessibleInterface* BoardTableAccessible::focusChild() const {
  const BoardView* view = View();
  if (view == nullptr || !view->hasFocus()) return nullptr;
  const BoardSight sight = Sight();
  return cellAt(sight.Cursor.Y - 1, sight.Cursor.X - 1);
}

int BoardTableAccessible::selectedCellCount() const {
  return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> BoardTableAccessible::selectedCells() const {
  const BoardSight sight = Sight();
  if (!sight.Pick || !sight.InField(*sight.Pick)) return {};
  return {CellInterface(sight.Pick->Y - 1, sight.Pick->X - 1)};
}

void* BoardTableAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void ReportSightChanges(BoardView& view, const SightChanges& changes) {
  auto* table = dynamic_cast<BoardTableAccessible*>(QAccessible::queryAccessibleInterface(&view));
  if (table == nullptr || changes.Empty()) return;
  if (changes.Reshaped) {
    QAccessibleTableModelChangeEvent reset(table, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
  }
  for (const Cell& cell : changes.Renamed)
    Send(table->CellInterface(cell.Y - 1, cell.X - 1), QAccessible::NameChanged);
  for (const Cell& cell : changes.Selected) {
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent event(table->CellInterface(cell.Y - 1, cell.X - 1), selected);
    QAccessible::updateAccessibility(&event);
  }
  if (changes.Focus && view.hasFocus())
    Send(table->CellInterface(changes.Focus->Y - 1, changes.Focus->X - 1), QAccessible::Focus);
}

}  // namespace quenlow
