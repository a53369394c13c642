// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/BoardAccessible.h"

#include <QWidget>

#include "ui/BoardDrawing.h"
#include "ui/qt/PictureView.h"
#include "ui/qt/SpokenLines.h"
#include "ui/qt/TimeBarAccessible.h"
#include "ui/qt/TimeGauge.h"
#include "ui/qt/Translation.h"

namespace quenlow {

namespace {

// One cell of the board table. It asks the table on every question, so it always answers for
// the board as last shown, and stops being valid when the field no longer holds it.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // The table owns this cell through its cache and deletes it when it ends, so the raw table
  // pointer outlives the cell.
  BoardCellAccessible(BoardTableAccessible* table, Cell place) : table_(table), place_(place) {}

  // A cell a screen reader kept from a larger board reports itself invalid once the field has
  // shrunk past it.
  bool isValid() const override {
    if (!table_->isValid()) return false;
    return table_->Sight().InField(place_);
  }
  // A cell has no QObject of its own; its window is the table's.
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

  // Only the name is answered, read from the view's sight at each call, so it follows the letter
  // now shown.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    return QString::fromStdString(CellNameWithHint(table_->Sight(), place_, Translated));
  }

  // The cell's rectangle in the layout of the sight's level, in view pixels, mapped to screen
  // coordinates; it is empty when the view is gone or the place is outside the field.
  QRect rect() const override {
    const BoardSight& sight = table_->Sight();
    const BoardView* view = table_->View();
    if (view == nullptr || !sight.InField(place_)) return {};
    const CellRect cell = CellRectangle(LayoutOf(sight.Level), place_);
    // The view's coordinates are the game's pixels.
    const QPoint topLeft = view->mapToGlobal(QPoint(cell.Left, cell.Top));
    return {topLeft, QSize(cell.Right - cell.Left, cell.Bottom - cell.Top)};
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const BoardSight& sight = table_->Sight();
    const BoardView* view = table_->View();
    if (view == nullptr || !sight.InField(place_)) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.selectable = true;
    // Selected means the pending pick; focused needs both the view's focus and the cursor on this
    // cell.
    state.selected = sight.Pick == place_;
    state.focused = view->hasFocus() && sight.Cursor == place_;
    state.disabled = !view->isEnabled();
    state.invisible = !view->isVisible();
    // Only the cursor's cell counts as on screen, so that a screen reader that reads the whole
    // row of a table on a move to another row (Orca does) speaks the cell moved to, not twelve
    // letters before it.
    state.offscreen = sight.Cursor != place_;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // QAccessibleTableCellInterface. Rows and columns count from 0, cells from 1.
  bool isSelected() const override { return table_->Sight().Pick == place_; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Places count from 1 and table indices from 0: the cell at X 1, Y 1 is column 0, row 0.
  int columnIndex() const override { return place_.X - 1; }
  int rowIndex() const override { return place_.Y - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  BoardTableAccessible* table_;
  Cell place_;
};

// Qt calls this factory for each object it wants an interface for; anything that is neither a
// board view nor a time gauge goes to the spoken lines' factory.
QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (auto* view = qobject_cast<BoardView*>(object)) return new BoardTableAccessible(view);
  if (auto* gauge = qobject_cast<TimeGauge*>(object)) return new TimeBarAccessible(gauge);
  return SpokenInterfaceFor(object);
}

// A null cell, such as one outside the field, sends nothing.
void Send(QAccessibleInterface* cell, QAccessible::Event type) {
  if (cell == nullptr) return;
  QAccessibleEvent event(cell, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallAccessibleInterfaces() {
  // The static's initialiser runs once, so the factory is installed once however often this is
  // called.
  static const bool installed = [] {
    QAccessible::installFactory(InterfaceFor);
    return true;
  }();
  (void)installed;
}

BoardTableAccessible::BoardTableAccessible(BoardView* view)
    : QAccessibleWidget(view, QAccessible::Table, Shown(texts::kBoardName)) {}

// Each cached cell was registered with Qt, so it is deleted by its id.
BoardTableAccessible::~BoardTableAccessible() {
  for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
}

BoardView* BoardTableAccessible::View() const {
  return static_cast<BoardView*>(widget());
}

const BoardSight& BoardTableAccessible::Sight() const {
  // A default sight kept for the whole program, so the reference returned stays valid after the
  // view is gone.
  static const BoardSight kNoField;
  const BoardView* view = View();
  return view != nullptr ? view->Sight() : kNoField;
}

// Cells are made on first request. The map's operator[] adds an id of 0 for a new place, which
// marks it as not yet registered; later requests return the same interface.
QAccessibleInterface* BoardTableAccessible::CellInterface(Cell cell) const {
  if (!Sight().InField(cell)) return nullptr;
  auto& id = cells_[{cell.X, cell.Y}];
  if (id == 0) {
    // The cache owns the cell from here; the table's end deletes it.
    id = QAccessible::registerAccessibleInterface(
        new BoardCellAccessible(const_cast<BoardTableAccessible*>(this), cell));
  }
  return QAccessible::accessibleInterface(id);
}

QString BoardTableAccessible::text(QAccessible::Text t) const {
  // The name stays the board's whatever the view's object name is.
  if (t == QAccessible::Name) return Shown(texts::kBoardName);
  return QAccessibleWidget::text(t);
}

int BoardTableAccessible::childCount() const {
  return Sight().Cols * Sight().Rows;
}

// Cells run row by row. With 12 columns, index 13 gives column 13 % 12 + 1 = 2 and row 13 / 12 + 1
// = 2. The range check comes before the division, so a field of no columns never divides by zero.
QAccessibleInterface* BoardTableAccessible::child(int index) const {
  const int cols = Sight().Cols;
  if (index < 0 || index >= childCount()) return nullptr;
  return CellInterface({index % cols + 1, index / cols + 1});
}

// The inverse of child(); interfaces of another table, or cells no longer valid, give -1.
int BoardTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || child->parent() != this) return -1;
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (cell == nullptr || !child->isValid()) return -1;
  return cell->rowIndex() * Sight().Cols + cell->columnIndex();
}

QAccessibleInterface* BoardTableAccessible::cellAt(int row, int column) const {
  return CellInterface({column + 1, row + 1});
}

// The screen point is taken into the view's pixels and then into a cell of the current layout; a
// point off the field gives none.
QAccessibleInterface* BoardTableAccessible::childAt(int x, int y) const {
  const BoardView* view = View();
  if (view == nullptr) return nullptr;
  const BoardSight& sight = Sight();
  const QPoint at = view->mapFromGlobal(QPoint(x, y));
  const auto cell = PixelToCell(LayoutOf(sight.Level), sight.Cols, sight.Rows, {at.x(), at.y()});
  return cell ? CellInterface(*cell) : nullptr;
}

// Only while the view holds the keyboard focus is the cursor's cell the focused child.
QAccessibleInterface* BoardTableAccessible::focusChild() const {
  const BoardView* view = View();
  if (view == nullptr || !view->hasFocus()) return nullptr;
  return CellInterface(Sight().Cursor);
}

int BoardTableAccessible::selectedCellCount() const {
  return static_cast<int>(selectedCells().size());
}

// At most one cell, the pending pick, is ever selected.
QList<QAccessibleInterface*> BoardTableAccessible::selectedCells() const {
  const std::optional<Cell>& pick = Sight().Pick;
  QAccessibleInterface* cell = pick ? CellInterface(*pick) : nullptr;
  if (cell == nullptr) return {};
  return {cell};
}

void* BoardTableAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// A view whose interface is not the board table, or an empty set of changes, reports nothing. The
// table reset goes first so that a screen reader rereads the shape before the names, the selection
// and the focus; focus is sent last and only while the view has it.
void ReportSightChanges(BoardView& view, const SightChanges& changes) {
  auto* table = dynamic_cast<BoardTableAccessible*>(QAccessible::queryAccessibleInterface(&view));
  if (table == nullptr || changes.Empty()) return;
  if (changes.Reshaped) {
    QAccessibleTableModelChangeEvent reset(table, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
  }
  for (const Cell& cell : changes.Renamed)
    Send(table->CellInterface(cell), QAccessible::NameChanged);
  for (const Cell& cell : changes.Selected) {
    QAccessibleInterface* iface = table->CellInterface(cell);
    if (iface == nullptr) continue;
    // Only the selected flag is set, marking which state changed for each cell.
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent event(iface, selected);
    QAccessible::updateAccessibility(&event);
  }
  if (changes.Focus && view.hasFocus())
    Send(table->CellInterface(*changes.Focus), QAccessible::Focus);
}

}  // namespace quenlow
