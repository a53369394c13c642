// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/AboutWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/qt/Fonts.h"
#include "ui/qt/Translation.h"
#include "ui/qt/UrlLabel.h"
#include "ui/qt/WindowPlacement.h"

namespace quenlow {

// Addresses of the project itself.
const QString AboutWindow::kHomePage = QStringLiteral("http://quenlow.example.org/");
const QString AboutWindow::kMailAddress = QStringLiteral("quenlow@example.org");

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->adjustSize();
  return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* owner, const QPixmap& icon) : QDialog(owner) {
  // Scripts and test tools find the window by its class's name.
  setObjectName(QStringLiteral("AboutWindow"));
  setWindowTitle(Shown(texts::kAboutTitle));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFont(ArialFont(12));
  setFixedSize(319, 261);

  Icon = new QLabel(this);
  Icon->setObjectName(QStringLiteral("Icon"));
  Icon->setPixmap(icon);
  Icon->setGeometry(136, 8, 32, 32);

  NameLabel = MakeLabel(this, QStringLiteral("NameLabel"), QStringLiteral("Quenlow"));
  NameLabel->setFont(ArialFont(13, true));
  NameLabel->setForegroundRole(QPalette::ButtonText);
  NameLabel->adjustSize();
  NameLabel->move(72, 50);

  VersionLabel = MakeLabel(this, QStringLiteral("VersionLabel"), QStringLiteral("(Ver 2.3)"));
  VersionLabel->move(127, 70);

  // The two captions end on the same column, just left of their links.
  HomePageCaption =
      MakeLabel(this, QStringLiteral("HomePageCaption"), Shown(texts::kHomePageCaption));
  HomePageCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  HomePageCaption->move(96 - HomePageCaption->width(), 90);

  HomePageLink = new UrlLabel(kHomePage, QUrl(kHomePage), this);
  HomePageLink->setObjectName(QStringLiteral("HomePageLink"));
  HomePageLink->move(101, 89);

  MailCaption = MakeLabel(this, QStringLiteral("MailCaption"), Shown(texts::kMailCaption));
  MailCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  MailCaption->setGeometry(8, 114, 88, 13);

  MailLink = new UrlLabel(kMailAddress, QUrl(QStringLiteral("mailto:") + kMailAddress), this);
  MailLink->setObjectName(QStringLiteral("MailLink"));
  MailLink->move(100, 113);

  RulesText = new QPlainTextEdit(this);
  RulesText->setObjectName(QStringLiteral("RulesText"));
  RulesText->setGeometry(16, 136, 289, 89);
  RulesText->setReadOnly(true);
  RulesText->setFrameStyle(QFrame::Box | QFrame::Plain);
  RulesText->setLineWidth(1);
  RulesText->setTabChangesFocus(true);
  RulesText->setPlainText(Shown(texts::kRules));
  QPalette memoColours = RulesText->palette();
  memoColours.setColor(QPalette::Base, palette().color(QPalette::Base));
  RulesText->setPalette(memoColours);

  CloseButton = new QPushButton(Shown(texts::kAboutClose), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setGeometry(240, 232, 75, 25);
  CloseButton->setDefault(true);
  connect(CloseButton, &QPushButton::clicked, this, &AboutWindow::CloseClick);

  setTabOrder(CloseButton, RulesText);
  CloseButton->setFocus();

  // A screen reader reads a dialog's description when it opens: the window's text, top to
  // bottom, so that a player who cannot see it hears it without moving the focus through it.
  const QStringList texts{NameLabel->text(),       VersionLabel->text(), HomePageCaption->text(),
                          HomePageLink->text(),    MailCaption->text(),  MailLink->text(),
                          RulesText->toPlainText()};
  setAccessibleDescription(texts.join(u' ').simplified());
}

void AboutWindow::showEvent(QShowEvent* event) {
  // Centred on the main window every time, outer rectangle on outer rectangle.
  if (QWidget* owner = parentWidget()) CentreOuterOn(this, OuterRect(owner->window()).center());
  QDialog::showEvent(event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the about window as its button does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CloseClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quenlow
