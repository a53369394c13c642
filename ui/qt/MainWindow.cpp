// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <exception>
#include <optional>
#include <thread>

#include "art/ArtLoader.h"
#include "ui/qt/AboutWindow.h"
#include "ui/qt/ArtTiles.h"
#include "ui/qt/BoardAccessible.h"
#include "ui/qt/Boxes.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/LeaderboardWindow.h"
#include "ui/qt/PictureView.h"
#include "ui/qt/TimeGauge.h"
#include "ui/qt/Translation.h"
#include "ui/qt/WindowPlacement.h"

namespace quenlow {

namespace {

constexpr int kClientWidth = BoardPicture::kWidth;
constexpr int kClientHeight = BoardPicture::kHeight;
constexpr int kTimerPeriodMs = 3000;
const QColor kYellowText(255, 255, 0);

QColor QColorOf(GaugeColour colour) {
  switch (colour) {
    case GaugeColour::Green:
      return QColor(0, 128, 0);
    case GaugeColour::Yellow:
      return QColor(255, 255, 0);
    case GaugeColour::Red:
      return QColor(255, 0, 0);
  }
  return QColor(0, 128, 0);
}

QString FromUtf8(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

std::optional<BoardKey> BoardKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
      return BoardKey::Left;
    case Qt::Key_Right:
      return BoardKey::Right;
    case Qt::Key_Up:
      return BoardKey::Up;
    case Qt::Key_Down:
      return BoardKey::Down;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return BoardKey::Press;
    case Qt::Key_Escape:
      return BoardKey::Drop;
    default:
      return std::nullopt;
  }
}

}  // namespace

MainWindow::MainWindow() : MainWindow(RecordsLocationOfThisProgram()) {}

MainWindow::MainWindow(const RecordsLocation& location)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      game_(random_),
      records_(location),
      picture_(BoardPicture::ScaleForRatio(devicePixelRatioF())),
      tiles_(LoadTilePictures),
      drawing_(game_, picture_, tiles_),
      flow_(game_, records_, drawing_, *this) {
  // Scripts and test tools find the window by its class's name.
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(QStringLiteral("Quenlow"));
  setWindowIcon(art::ProgramIcon());
  setFont(ArialFont(11));
  InstallAccessibleInterfaces();
  CreateControls();
  CreateMenu();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  KeepOuterTopLeft(this, QPoint(300, 138));
  LoadRecords();
  // The leaderboard comes next, hidden, showing the records just loaded.
  leaderboard_ = new LeaderboardWindow(
      records_, [this] { return flow_.ResetRecordsCommand(); }, this);
}

MainWindow::~MainWindow() = default;

void MainWindow::SetTickPeriod(int milliseconds) {
  tickTimer_->setInterval(milliseconds);
}

void MainWindow::LoadRecords() {
  records_.LoadRecords();
}

void MainWindow::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  // Created bottom first: each control is drawn over the ones made before it.
  boardView_ = new BoardView(picture_, client);
  boardView_->setObjectName(QStringLiteral("BoardView"));
  boardView_->setGeometry(0, 0, kClientWidth, kClientHeight);
  boardView_->SetPressHandler([this](int x, int y) { BoardPress(x, y); });
  boardView_->SetKeyHandler([this](int key) { return BoardKeyPress(key); });
  boardView_->setFocus();
  boardView_->SetSightSource([this] { return SightOf(game_, flow_); });

  pausePicture_ = new PictureView(client);
  pausePicture_->setObjectName(QStringLiteral("PausePicture"));
  pausePicture_->setGeometry(0, 0, kClientWidth, kClientHeight);
  pausePicture_->hide();  // its picture is read at the first pause
  pausePicture_->setAccessibleName(Shown(texts::kPauseName));

  timeBar_ = new TimeGauge(client);
  timeBar_->setObjectName(QStringLiteral("TimeBar"));
  timeBar_->setGeometry(312, 8, 209, 25);
  timeBar_->hide();

  levelLabel_ = new QLabel(client);
  levelLabel_->setObjectName(QStringLiteral("LevelLabel"));
  levelLabel_->setGeometry(8, 8, 300, 33);
  levelLabel_->setFont(ArialFont(20));
  levelLabel_->setTextFormat(Qt::PlainText);
  levelLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  levelLabel_->setAccessibleName(Shown(texts::kLevelName));
  {
    QPalette colours = levelLabel_->palette();
    colours.setColor(QPalette::WindowText, kYellowText);
    levelLabel_->setPalette(colours);
  }

  scoreLabel_ = new QLabel(QStringLiteral("0"), client);
  scoreLabel_->setObjectName(QStringLiteral("ScoreLabel"));
  scoreLabel_->setFont(ArialFont(21, true, true));
  scoreLabel_->setTextFormat(Qt::PlainText);
  scoreLabel_->setAutoFillBackground(true);
  {
    QPalette colours = scoreLabel_->palette();
    colours.setColor(QPalette::WindowText, kYellowText);
    colours.setColor(QPalette::Window, Qt::black);
    scoreLabel_->setPalette(colours);
  }
  scoreLabel_->move(552, 8);
  scoreLabel_->setAccessibleName(
      Shown(Text(texts::kScoreName, {scoreLabel_->text().toStdString()})));
  // Hidden until a game starts, and sized to its text whenever the text is set: measuring it
  // now would load its bold italic face while the window opens.
  scoreLabel_->hide();

  tickTimer_ = new QTimer(this);
  tickTimer_->setObjectName(QStringLiteral("TickTimer"));
  tickTimer_->setInterval(kTimerPeriodMs);
  connect(tickTimer_, &QTimer::timeout, this, &MainWindow::Tick);
}

void MainWindow::CreateMenu() {
  menu_ = std::make_unique<GameMenu>(
      *this, [this](GameMenu::FlowCommand command) { Forward([&] { command(flow_); }); });
  for (MenuCommand newGame : {MenuCommand::Easy, MenuCommand::Normal, MenuCommand::Hard})
    connect(menu_->Action(newGame), &QAction::triggered, this, &MainWindow::FocusBoard);
}

template <typename F>
void MainWindow::Forward(F&& handler) {
  // The flow guards its own handlers; this keeps anything else from crossing the event loop.
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(std::string(error.what()) + ".");
  }
  boardView_->Refresh();
  ReportBoard();
}

void MainWindow::ReportBoard() {
  // Without assistive technology nothing is read or compared.
  if (!QAccessible::isActive()) return;
  // Read once after the refresh of this event: the report and every question of a screen
  // reader until the next event share it.
  const BoardSight& now = boardView_->Sight();
  ReportSightChanges(*boardView_, CompareSights(reportedSight_, now));
  reportedSight_ = now;
}

void MainWindow::LoadPausePicture() {
  QImage pause = art::PausePicture(picture_.Scale());
  pause.setDevicePixelRatio(picture_.Scale());
  pausePicture_->SetImage(pause);
}

void MainWindow::FollowScreenScale(qreal ratio) {
  const int scale = BoardPicture::ScaleForRatio(ratio);
  if (scale == picture_.Scale()) return;
  picture_ = BoardPicture(scale);
  // The board as it stands, with the tiles of the new scale and what the flow shows over them.
  // Before the first game that is a black picture, and no tile is decoded for it.
  drawing_.DrawLook(flow_.Look());
  boardView_->Rebuild();
  if (!pausePicture_->Image().isNull()) LoadPausePicture();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window may open on another screen than the one it was made for, and may be moved to
  // a screen of another scale later.
  FollowScreenScale(devicePixelRatioF());
  if (QWindow* window = windowHandle(); window != nullptr && !screenFollowed_) {
    // The widget learns the new ratio only after this signal; the screen knows it already.
    connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
      if (screen != nullptr) FollowScreenScale(screen->devicePixelRatio());
    });
    screenFollowed_ = true;
  }
}

void MainWindow::FocusBoard() {
  // A new game may be started from the leaderboard, whose reset button asks nothing: the
  // next Space must reach the board, not that button.
  raise();
  activateWindow();
  boardView_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::BoardPress(int x, int y) {
  Forward([this, x, y] { flow_.BoardPress(x, y); });
}

bool MainWindow::BoardKeyPress(int qtKey) {
  const std::optional<BoardKey> key = BoardKeyOf(qtKey);
  if (!key) return false;
  Forward([this, key] { flow_.KeyPress(*key); });
  return true;
}

void MainWindow::Tick() {
  Forward([this] { flow_.Tick(); });
}

void MainWindow::ShowMessage(const Text& text) {
  // The board behind the box shows what was drawn up to now, e.g. the emptied board.
  boardView_->Refresh();
  RunMessageBox(this, Shown(text));
}

bool MainWindow::AskQuestion(const Text& text) {
  boardView_->Refresh();
  return RunQuestionBox(this, Shown(text));
}

std::string MainWindow::AskName(const Text& title, const Text& prompt) {
  boardView_->Refresh();
  return RunNameEntryBox(this, Shown(title), Shown(prompt)).toStdString();
}

void MainWindow::ShowError(const std::string& text) {
  boardView_->Refresh();
  RunErrorBox(this, FromUtf8(text));
}

void MainWindow::SetGauge(int value, GaugeColour colour) {
  timeBar_->SetValue(value);
  timeBar_->SetBarColour(QColorOf(colour));
}

void MainWindow::SetGaugeVisible(bool visible) {
  timeBar_->setVisible(visible);
}

void MainWindow::SetLevelText(const Text& text) {
  levelLabel_->setText(Shown(text));
  levelLabel_->setAccessibleName(levelLabel_->text().isEmpty() ? Shown(texts::kLevelName)
                                                               : levelLabel_->text());
}

void MainWindow::SetScoreText(const std::string& text) {
  scoreLabel_->setText(FromUtf8(text));
  scoreLabel_->setAccessibleName(Shown(Text(texts::kScoreName, {text})));
  scoreLabel_->adjustSize();
}

void MainWindow::SetScoreVisible(bool visible) {
  scoreLabel_->setVisible(visible);
}

void MainWindow::SetTimerRunning(bool running) {
  // Switching on a running timer must not start its period again.
  if (running) {
    if (!tickTimer_->isActive()) tickTimer_->start();
  } else {
    tickTimer_->stop();
  }
}

void MainWindow::SetBoardEnabled(bool enabled) {
  boardView_->setEnabled(enabled);
}

void MainWindow::SetPaused(bool paused) {
  if (paused && pausePicture_->Image().isNull()) LoadPausePicture();
  pausePicture_->setVisible(paused);
  menu_->Action(MenuCommand::Pause)->setChecked(paused);
}

void MainWindow::Announce(const quenlow::Text& text) {
  spoken_.Say(text);
}

void MainWindow::RepaintBoard() {
  boardView_->RepaintNow();
}

void MainWindow::Wait(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void MainWindow::ShowLeaderboard() {
  if (leaderboard_ != nullptr) leaderboard_->Show();
}

void MainWindow::ShowAbout() {
  AboutWindow about(this, QPixmap::fromImage(art::IconImage()));
  about.exec();
}

void MainWindow::CloseWindow() {
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A running game is dropped as it stands; the leaderboard goes with the window.
  tickTimer_->stop();
  if (leaderboard_ != nullptr) leaderboard_->hide();
  event->accept();
}

}  // namespace quenlow
