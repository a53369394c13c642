// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/MenuCheckStyle.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace quenlow {

MenuCheckStyle::MenuCheckStyle(QWidget* menu) : QProxyStyle() {
  // With the menu as parent, the style is deleted along with it; setStyle alone does not take
  // ownership of a style.
  setParent(menu);
  menu->setStyle(this);
}

void MenuCheckStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  // Every other element, and a check box drawn for any widget that is not a QMenu, goes to the
  // base style unchanged.
  if (element != PE_IndicatorCheckBox || qobject_cast<const QMenu*>(widget) == nullptr) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Returning without calling the base style is what leaves an unchecked item with no box at all.
  if (!(option->state & State_On)) return;
  // A tick in the caption's colour, in the middle of the box the style set aside.
  const QRectF box = QRectF(option->rect).adjusted(2, 2, -2, -2);
  QPainterPath tick;
  // For a 16 x 16 option rectangle at the origin, the box is 12 x 12 at (2, 2), so the tick runs
  // (2, 8), (6.8, 14), (14, 2).
  tick.moveTo(box.left(), box.center().y());
  tick.lineTo(box.left() + box.width() * 0.4, box.bottom());
  tick.lineTo(box.right(), box.top());
  const bool selected = option->state & State_Selected;
  QPen pen(option->palette.color(selected ? QPalette::HighlightedText : QPalette::WindowText), 2.0);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawPath(tick);
  painter->restore();
}

}  // namespace quenlow
