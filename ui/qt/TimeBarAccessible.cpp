// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/TimeBarAccessible.h"

#include "ui/qt/TimeGauge.h"
#include "ui/qt/Translation.h"

namespace quenlow {

TimeBarAccessible::TimeBarAccessible(TimeGauge* gauge)
    : QAccessibleWidget(gauge, QAccessible::ProgressBar, Shown(texts::kTimeBarName)) {}

QString TimeBarAccessible::text(QAccessible::Text t) const {
  // The value is read from the gauge at each query and given as bare digits, so 37 reads "37",
  // without the percent sign the gauge paints.
  if (t == QAccessible::Value) return QString::number(Gauge()->Value());
  return QAccessibleWidget::text(t);
}

void* TimeBarAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Answering with this object as its value interface lets assistive technology read the current,
  // least and greatest values below.
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QVariant TimeBarAccessible::currentValue() const {
  return Gauge()->Value();
}

QVariant TimeBarAccessible::maximumValue() const {
  return TimeGauge::kMax;
}

QVariant TimeBarAccessible::minimumValue() const {
  return TimeGauge::kMin;
}

// The widget is always the TimeGauge passed to the constructor, which is what makes the
// static_cast hold.
const TimeGauge* TimeBarAccessible::Gauge() const {
  return static_cast<const TimeGauge*>(widget());
}

}  // namespace quenlow
