// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The time bar as assistive technology sees it: a progress bar whose value is the units of
// time left. Only the game moves it.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace quenlow {

class TimeGauge;

class TimeBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TimeBarAccessible(TimeGauge* gauge);

  // QAccessibleInterface.
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleValueInterface.
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override { return 1; }

 private:
  const TimeGauge* Gauge() const;
};

}  // namespace quenlow
