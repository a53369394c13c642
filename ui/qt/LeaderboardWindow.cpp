// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/LeaderboardWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "scores/Records.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Translation.h"
#include "ui/qt/WindowPlacement.h"

namespace quenlow {

namespace {

constexpr QSize kOuterSize(269, 162);

// The rows, top to bottom: the prefix of their controls' object names, and their title.
struct RowPlan {
  const char* Prefix;
  Phrase Title;
};
constexpr RowPlan kRowPlans[] = {
    {"Easy", texts::kEasyRow}, {"Normal", texts::kNormalRow}, {"Hard", texts::kHardRow}};
constexpr int kFirstRowTop = 24;
constexpr int kRowHeight = 24;
constexpr int kTitleLeft = 24;
constexpr int kScoreLeft = 96;
constexpr int kNameLeft = 168;

QLabel* MakeLabel(QWidget* parent, const QString& name, int left, int top, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  label->adjustSize();
  return label;
}

void SetLabel(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& place,
                        const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(place);
  // Enter presses the button that holds the focus, as on the game's other windows.
  button->setAutoDefault(true);
  return button;
}

// A screen reader reads a dialog's name and description when it opens; as a plain window the
// leaderboard would be read by its title alone.
QAccessibleInterface* DialogInterface(const QString&, QObject* object) {
  if (auto* window = qobject_cast<LeaderboardWindow*>(object))
    return new QAccessibleWidget(window, QAccessible::Dialog);
  return nullptr;
}

}  // namespace

LeaderboardWindow::LeaderboardWindow(const Records& records, ResetAction reset, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      records_(records),
      reset_(std::move(reset)),
      mainWindow_(mainWindow) {
  static const bool dialogForReaders = [] {
    QAccessible::installFactory(DialogInterface);
    return true;
  }();
  (void)dialogForReaders;
  // Scripts and test tools find the window by its class's name.
  setObjectName(QStringLiteral("LeaderboardWindow"));
  setWindowTitle(Shown(texts::kLeaderboardTitle));
  setFont(ArialFont(11));
  resize(kOuterSize);

  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const QString prefix = QLatin1String(kRowPlans[i].Prefix);
    const int top = kFirstRowTop + kRowHeight * static_cast<int>(i);
    Rows[i].Title = MakeLabel(this, prefix + QStringLiteral("Title"), kTitleLeft, top,
                              Shown(kRowPlans[i].Title));
    Rows[i].Score = MakeLabel(this, prefix + QStringLiteral("Score"), kScoreLeft, top, QString());
    Rows[i].Name = MakeLabel(this, prefix + QStringLiteral("Name"), kNameLeft, top, QString());
    // The title labels its row's holder. A screen reader then takes the holder's name for part
    // of the row, not for a sentence of its own to read instead of the window's description.
    Rows[i].Title->setBuddy(Rows[i].Name);
  }
  ResetButton = MakeButton(this, "ResetButton", QRect(24, 96, 89, 25), Shown(texts::kResetButton));
  CloseButton =
      MakeButton(this, "CloseButton", QRect(136, 96, 81, 25), Shown(texts::kLeaderboardClose));
  connect(ResetButton, &QPushButton::clicked, this, &LeaderboardWindow::ResetClick);
  connect(CloseButton, &QPushButton::clicked, this, &LeaderboardWindow::CloseClick);
  setTabOrder(ResetButton, CloseButton);
  CloseButton->setFocus();

  RefillLabels();
}

void LeaderboardWindow::RefillLabels() {
  // The scores of easy, normal, hard, then their names.
  for (std::size_t i = 0; i < Rows.size(); ++i)
    SetLabel(Rows[i].Score, QString::number(records_.Best(static_cast<int>(i) + 1).Score));
  for (std::size_t i = 0; i < Rows.size(); ++i)
    SetLabel(Rows[i].Name, QString::fromStdString(records_.Best(static_cast<int>(i) + 1).Name));
  // The rows as the window shows them: title, score, holder.
  QStringList rows;
  for (const Row& row : Rows)
    rows
        << QStringList{row.Title->text(), row.Score->text(), row.Name->text()}.join(u' ').trimmed();
  setAccessibleDescription(rows.join(QStringLiteral(", ")));
}

void LeaderboardWindow::Show() {
  RefillLabels();
  CloseButton->setFocus();
  show();
  raise();
  activateWindow();
}

void LeaderboardWindow::showEvent(QShowEvent* event) {
  RefillLabels();
  if (!placed_) {
    // The outer size and the centring count the frame, which the window manager tells before
    // the window is mapped; without a window manager there is none.
    SetOuterSize(this, kOuterSize);
    if (mainWindow_ != nullptr) CentreOuterOn(this, OuterRect(mainWindow_->window()).center());
    placed_ = true;
  }
  QWidget::showEvent(event);
}

void LeaderboardWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window as OK does; the buttons let it through to here.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CloseClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

void LeaderboardWindow::ResetClick() {
  // The labels follow the records only when the reset went through.
  if (reset_ && reset_()) RefillLabels();
}

}  // namespace quenlow
