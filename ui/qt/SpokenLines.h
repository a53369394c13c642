// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen-reader player hears that the window does not show. Each text reaches the
// desktop's screen reader as a notification that appears in a status bar: Orca speaks such a
// notification once, without its role, queued after what it is saying, and the focus stays
// on the board. (Orca 43 drops name changes of table cells and of labels without the focus,
// and knows no announcement signal, so this is the road that reaches the player.) The bar and
// its lines have no size, so nothing of them is ever seen, and they are made only once
// assistive technology listens.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "ui/Texts.h"

class QAccessibleInterface;

namespace quenlow {

// One notification: its text is its accessible name.
class SpokenLine : public QWidget {
  Q_OBJECT

 public:
  SpokenLine() = default;
  const QString& Text() const { return text_; }
  void SetText(const QString& text) { text_ = text; }

 private:
  QString text_;
};

// The status bar that holds the lines.
class SpokenLineBar : public QWidget {
  Q_OBJECT

 public:
  SpokenLineBar() = default;
};

class SpokenLines {
 public:
  explicit SpokenLines(QWidget* window) : window_(window) {}

  // Speaks the text after what the same event said before it: the texts of one turn of the
  // event loop go out together, as one notification.
  // Nothing is composed or made while no assistive technology listens.
  void Say(const Text& text);

 private:
  void Flush();

  QWidget* window_;
  SpokenLineBar* bar_ = nullptr;
  // Used in turn: Orca reads a notification's text when it comes to the event, so a line
  // shown again at once would lose the text it had.
  std::vector<SpokenLine*> lines_;
  std::size_t next_ = 0;
  QStringList pending_;
};

// The accessible interfaces of the bar and its lines; none for other objects.
QAccessibleInterface* SpokenInterfaceFor(QObject* object);

}  // namespace quenlow
