// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/SpokenLines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include "ui/qt/Translation.h"

namespace quenlow {
namespace {

constexpr int kLines = 4;

class SpokenLineAccessible : public QAccessibleWidget {
 public:
  explicit SpokenLineAccessible(SpokenLine* line)
      : QAccessibleWidget(line, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const SpokenLine*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

void SpokenLines::Say(const Text& text) {
  if (!QAccessible::isActive()) return;
  const QString words = Shown(text);
  if (words.isEmpty()) return;
  if (pending_.isEmpty()) QTimer::singleShot(0, window_, [this] { Flush(); });
  pending_ << words;
}

void SpokenLines::Flush() {
  if (pending_.isEmpty()) return;
  if (bar_ == nullptr) {
    // Made whole before they join the window, so that the accessibility asks for their
    // interfaces only once they are what they are.
    bar_ = new SpokenLineBar;
    bar_->setGeometry(0, 0, 0, 0);
    for (int i = 0; i < kLines; ++i) {
      auto* line = new SpokenLine;
      line->setGeometry(0, 0, 0, 0);
      line->setParent(bar_);
      line->hide();
      lines_.push_back(line);
    }
    bar_->setParent(window_);
    bar_->show();
  }
  SpokenLine* line = lines_[next_];
  next_ = (next_ + 1) % lines_.size();
  line->hide();
  line->SetText(pending_.join(QLatin1Char(' ')));
  pending_.clear();
  // The line appearing is what the screen reader speaks.
  line->show();
}

QAccessibleInterface* SpokenInterfaceFor(QObject* object) {
  if (auto* line = qobject_cast<SpokenLine*>(object)) return new SpokenLineAccessible(line);
  if (auto* bar = qobject_cast<SpokenLineBar*>(object))
    return new QAccessibleWidget(bar, QAccessible::StatusBar);
  return nullptr;
}

}  // namespace quenlow
