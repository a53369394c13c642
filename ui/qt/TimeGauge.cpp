// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/TimeGauge.h"

#include <QPainter>
#include <algorithm>

namespace quenlow {

namespace {

QColor Inverse(const QColor& colour) {
  return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

}  // namespace

TimeGauge::TimeGauge(QWidget* parent) : QWidget(parent) {}

void TimeGauge::SetValue(int value) {
  value = std::clamp(value, kMin, kMax);
  if (value == value_) return;
  value_ = value;
  // No value change is reported: a screen reader would speak every percent of it, nameless,
  // as the bar runs down. What a player hears of the time is the flow's marks; the value is
  // there for whoever asks.
  update();
}

void TimeGauge::SetBarColour(const QColor& colour) {
  if (colour == barColour_) return;
  barColour_ = colour;
  update();
}

void TimeGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  const QColor ground = Qt::white;

  // A single black line round the gauge, the bar and the white ground inside it.
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(outer.adjusted(0, 0, -1, -1));
  const QRect inside = outer.adjusted(1, 1, -1, -1);
  const int barWidth = inside.width() * value_ / kMax;
  const QRect bar(inside.left(), inside.top(), barWidth, inside.height());
  const QRect rest(inside.left() + barWidth, inside.top(), inside.width() - barWidth,
                   inside.height());
  painter.fillRect(bar, barColour_);
  painter.fillRect(rest, ground);

  // The text is drawn twice, each time clipped to one side of the bar's edge, in the inverse
  // of the colour of that side: where it crosses the edge it changes colour with the ground.
  const QString text = QString::number(value_) + QLatin1Char('%');
  painter.setFont(font());
  painter.setClipRect(bar);
  painter.setPen(Inverse(barColour_));
  painter.drawText(inside, Qt::AlignCenter, text);
  painter.setClipRect(rest);
  painter.setPen(Inverse(ground));
  painter.drawText(inside, Qt::AlignCenter, text);
}

}  // namespace quenlow
