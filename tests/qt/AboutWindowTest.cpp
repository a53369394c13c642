// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "tests/qt/ModalAnswers.h"
#include "ui/qt/AboutWindow.h"
#include "ui/qt/UrlLabel.h"

namespace quenlow {
namespace {

// Every dialog in these tests gets this owner, which is shown at a fixed frame geometry so that
// where the dialog opens can be measured against it.
class AboutWindowTest : public ::testing::Test {
 protected:
  AboutWindowTest() {
    owner_.setGeometry(300, 138, 640, 570);
    owner_.show();
  }
  // The owner is a fixture member, and each AboutWindow is a local of a test body, so the owner
  // outlives every dialog that points at it.
  QWidget owner_;
};

TEST_F(AboutWindowTest, ShowsTheFixedTextsAtTheirPlaces) {
  AboutWindow about(&owner_, QPixmap());
  EXPECT_EQ(about.windowTitle(), QStringLiteral("关于"));
  // The size is fixed at 319 x 261. Equal minimum and maximum sizes mean the dialog cannot be
  // resized.
  EXPECT_EQ(about.size(), QSize(319, 261));
  EXPECT_EQ(about.minimumSize(), about.maximumSize());
  EXPECT_TRUE(about.isModal());

  struct Case {
    QLabel* label;
    QString text;
    QPoint at;
  };
  // Each case pairs a label with its exact text and its top-left corner, in dialog coordinates.
  const Case cases[] = {
      {about.NameLabel, QStringLiteral("Quenlow"), {72, 50}},
      {about.VersionLabel, QStringLiteral("(Ver 2.3)"), {127, 70}},
      {about.HomePageLink, QStringLiteral("http://quenlow.example.org/"), {101, 89}},
      {about.MailCaption, QStringLiteral("邮箱:"), {8, 114}},
      {about.MailLink, QStringLiteral("quenlow@example.org"), {100, 113}},
  };
  for (const Case& c : cases) {
    // The trace tags any failure with the expected text, so a mismatch names the label that went
    // wrong.
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(c.label->text(), c.text);
    EXPECT_EQ(c.label->pos(), c.at);
  }
  // Both captions end on column 96, just left of their links.
  EXPECT_EQ(about.HomePageCaption->text(), QStringLiteral("主页:"));
  // geometry().right() is the last pixel column inside the widget, so adding 1 gives the first
  // column past it. For MailCaption, QRect(8, 114, 88, 13) has right() 95, and 95 + 1 = 96.
  EXPECT_EQ(about.HomePageCaption->geometry().right() + 1, 96);
  EXPECT_EQ(about.HomePageCaption->y(), 90);
  EXPECT_EQ(about.MailCaption->geometry(), QRect(8, 114, 88, 13));
  // Alignment is a set of flags, so the right-alignment bit is tested alone rather than compared
  // for equality.
  EXPECT_TRUE(about.MailCaption->alignment() & Qt::AlignRight);
  EXPECT_TRUE(about.NameLabel->font().bold());
  EXPECT_EQ(about.NameLabel->font().pixelSize(), 13);
  EXPECT_EQ(about.Icon->geometry(), QRect(136, 8, 32, 32));

  // The text is compared exactly, including the line breaks and the four-space indents that start
  // the continuation lines.
  EXPECT_EQ(about.RulesText->toPlainText(),
            QStringLiteral("玩法:\n"
                           "    将2个相同图片连接，连接线不超过3根\n"
                           "    直线，就可以成功消除这2个图片，全\n"
                           "    部图片消除后，完成。"));
  EXPECT_TRUE(about.RulesText->isReadOnly());
  EXPECT_EQ(about.RulesText->geometry(), QRect(16, 136, 289, 89));
  EXPECT_EQ(about.RulesText->frameShadow(), QFrame::Plain);
  EXPECT_EQ(about.CloseButton->text(), QStringLiteral("关闭"));
  EXPECT_EQ(about.CloseButton->geometry(), QRect(240, 232, 75, 25));
}

// For each case the link's opener is swapped for a lambda that records the address and returns the
// case's answer. This checks that the colour moves to the visited colour only when the opener
// reports success.
TEST_F(AboutWindowTest, LinksOpenTheirAddressAndTurnColourOnlyWhenTheSystemTookThem) {
  struct Case {
    const char* what;
    bool accepted;
    QColor after;
  };
  for (const Case& c : {Case{"accepted", true, UrlLabel::kVisitedColour},
                        Case{"refused", false, UrlLabel::kLinkColour}}) {
    SCOPED_TRACE(c.what);
    // A fresh dialog for each case keeps the visited colour from the accepted case out of the
    // refused one.
    AboutWindow about(&owner_, QPixmap());
    about.show();
    std::vector<QUrl> opened;
    for (UrlLabel* link : {about.HomePageLink, about.MailLink}) {
      // Before its click, each link must show the unvisited colour with a pointing-hand cursor and
      // underlined 11-pixel text.
      EXPECT_EQ(link->TextColour(), UrlLabel::kLinkColour);
      EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
      EXPECT_TRUE(link->font().underline());
      EXPECT_EQ(link->font().pixelSize(), 11);
      link->SetOpener([&](const QUrl& url) {
        opened.push_back(url);
        return c.accepted;
      });
      QTest::mouseClick(link, Qt::LeftButton);
      EXPECT_EQ(link->TextColour(), c.after);
    }
    // Clicks go home page first, then mail, so that is the recorded order. The mail link opens a
    // mailto: address even though its label shows the bare address.
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("http://quenlow.example.org/")),
                                         QUrl(QStringLiteral("mailto:quenlow@example.org"))}));
  }
}

TEST_F(AboutWindowTest, OpensCentredOnTheMainWindowAndEnterOrEscapeClosesIt) {
  struct Case {
    const char* what;
    Qt::Key key;
  };
  for (const Case& c : {Case{"Enter", Qt::Key_Return}, Case{"Escape", Qt::Key_Escape}}) {
    SCOPED_TRACE(c.what);
    QRect shown;
    QWidget* focus = nullptr;
    // The callback gets the open dialog while exec() is still running. It records the dialog's
    // frame and focus, then presses the case's key on the focused widget.
    testing::ModalAnswers answers([&](QWidget* box) {
      shown = box->frameGeometry();
      focus = box->focusWidget();
      QTest::keyClick(box->focusWidget(), c.key);
    });
    AboutWindow about(&owner_, QPixmap());
    // Either key closes it as its button does.
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_EQ(answers.Answered(), 1);
    // The close button must hold the focus, or the key would go to some other widget.
    EXPECT_EQ(focus, about.CloseButton);
    // A summed offset of at most 2 pixels allows for rounding when centring a window of odd size
    // on the owner's 640 x 570 frame.
    EXPECT_LE((shown.center() - owner_.frameGeometry().center()).manhattanLength(), 2);
  }
}

// A screen reader reads a dialog by its name and description when it opens; the labels alone
// are too short for it to read, so the description carries the window's text.
TEST_F(AboutWindowTest, ReadsAsADialogOfItsText) {
  AboutWindow about(&owner_, QPixmap());
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&about);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Dialog);
  // The accessible name is the window title, and the description joins all the visible texts with
  // single spaces, with the rule lines' indents dropped.
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("关于"));
  EXPECT_EQ(window->text(QAccessible::Description),
            QStringLiteral("Quenlow (Ver 2.3) 主页: http://quenlow.example.org/ "
                           "邮箱: quenlow@example.org 玩法: 将2个相同图片连接，连接线不超过3根 "
                           "直线，就可以成功消除这2个图片，全 部图片消除后，完成。"));
}

}  // namespace
}  // namespace quenlow
