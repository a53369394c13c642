// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board picture and the window under the stopwatch: drawing the board and the marks,
// handing the picture to Qt, and one press that picks a tile in the real main window, from
// the mouse event to the end of the paint that shows it.
//
// Runs without a display (offscreen) unless QT_QPA_PLATFORM says otherwise; under Xvfb,
// QT_QPA_PLATFORM=xcb measures the X path too. QT_SCALE_FACTOR=2 (or 3, or 1.5) measures the
// board as a screen at that scale gets it: the picture drawn at the ratio rounded up.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/Boards.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/PictureWrap.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardPicture.h"
#include "ui/qt/ArtTiles.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/PictureCopy.h"
#include "ui/qt/PictureView.h"

namespace quenlow::bench {
namespace {

// The scale the window draws the board at on this screen.
int ScreenScale() {
  return BoardPicture::ScaleForRatio(qApp->devicePixelRatio());
}

// A full hard board drawn into a picture with the artwork's tiles, at the screen's scale.
struct DrawnBoard {
  SeededRandom random{3};
  Game game = DealtHardBoard(random);
  TileSet tiles{LoadTilePictures};
  BoardPicture picture{ScreenScale()};
  BoardDrawing drawing{game, picture, tiles};
  DrawnBoard() { drawing.DrawBoard(); }
};

void BM_DrawBoard(benchmark::State& state) {
  DrawnBoard board;
  for (auto _ : state) {
    board.drawing.DrawBoard();
    benchmark::DoNotOptimize(board.picture.Bits());
  }
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

// 1 the pick (inverts the cell), 2 the hint (cross-hatch); each call takes back the last.
void BM_MarkCell(benchmark::State& state) {
  DrawnBoard board;
  const Mark mark = state.range(0) == 1 ? Mark::Pick : Mark::Hint;
  for (auto _ : state) {
    board.drawing.MarkCell({7, 5}, mark);
    benchmark::DoNotOptimize(board.picture.Bits());
  }
}
BENCHMARK(BM_MarkCell)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_WrapPicture(benchmark::State& state) {
  DrawnBoard board;
  for (auto _ : state) benchmark::DoNotOptimize(testing::WrapPicture(board.picture));
}
BENCHMARK(BM_WrapPicture);

// What the board view's paint once did, into a window-sized image instead of the backing store:
// Qt converting the 8-bit picture as it paints (kept for reference).
void BM_PaintPictureIntoImage(benchmark::State& state) {
  DrawnBoard board;
  QImage target(board.picture.Width(), board.picture.Height(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target.rect(), testing::WrapPicture(board.picture));
  }
}
BENCHMARK(BM_PaintPictureIntoImage)->Unit(benchmark::kMicrosecond);

// The board view itself on a shown window: a synchronous repaint, backing store and flush
// included.
void BM_RepaintBoardView(benchmark::State& state) {
  DrawnBoard board;
  BoardView view(board.picture);
  view.setFixedSize(BoardPicture::kWidth, BoardPicture::kHeight);
  view.show();
  QCoreApplication::processEvents();
  for (auto _ : state) view.repaint();
}
BENCHMARK(BM_RepaintBoardView)->Unit(benchmark::kMicrosecond);

// What the window does after every change to the tiles: the board drawn anew and shown.
void BM_DrawBoardAndRepaint(benchmark::State& state) {
  DrawnBoard board;
  BoardView view(board.picture);
  view.setFixedSize(BoardPicture::kWidth, BoardPicture::kHeight);
  view.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    board.drawing.DrawBoard();
    view.repaint();
  }
}
BENCHMARK(BM_DrawBoardAndRepaint)->Unit(benchmark::kMicrosecond);

// One press on a tile of a running hard game in the real main window: the mouse event goes
// to the window as the platform would hand it over, the flow marks the pick, and the time
// ends when the board view has painted the picture that shows it. A second, untimed press on
// the same tile takes the pick back, so every timed press picks.
void BM_PickingPress(benchmark::State& state) {
  QTemporaryDir dir;
  MainWindow mainWindow(RecordsLocation{(dir.path() + QStringLiteral("/score.ini")).toStdString()});
  const testing::MainWindowProbe probe(mainWindow);
  mainWindow.show();
  QCoreApplication::processEvents();
  probe.Flow().NewGameCommand(Difficulty::Hard);
  mainWindow.findChild<QTimer*>(QStringLiteral("TickTimer"))->stop();  // no time bar here
  BoardView* view = mainWindow.findChild<BoardView*>(QStringLiteral("BoardView"));
  view->Refresh();
  while (view->ShownVersion() != probe.Picture().Version()) QCoreApplication::processEvents();

  const BoardLayout s = LayoutOf(Difficulty::Hard);
  const QPoint inBoard(s.OriginX + 6 * s.CellW + s.CellW / 2,
                       s.OriginY + 4 * s.CellH + s.CellH / 2);
  QWindow* window = mainWindow.windowHandle();
  const QPointF inWindow = view->mapTo(&mainWindow, inBoard);
  const auto press = [&] {
    QMouseEvent event(QEvent::MouseButtonPress, inWindow, mainWindow.mapToGlobal(inWindow),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
    QMouseEvent release(QEvent::MouseButtonRelease, inWindow, mainWindow.mapToGlobal(inWindow),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    while (view->ShownVersion() != probe.Picture().Version()) QCoreApplication::processEvents();
  };

  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    press();
    const auto end = std::chrono::steady_clock::now();
    if (!probe.Flow().PendingPick()) {
      state.SkipWithError("the press did not pick the tile");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    press();  // takes the pick back
  }
}
BENCHMARK(BM_PickingPress)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One arrow key in a running hard game with the cursor shown: the key event goes to the
// window as the platform would hand it over, the flow moves the cursor (the cell it leaves is
// drawn again, the frame drawn on the next), and the time ends when the board view has painted
// it. Right and Left take turns, so the cursor moves on every key.
void BM_CursorMove(benchmark::State& state) {
  QTemporaryDir dir;
  MainWindow mainWindow(RecordsLocation{(dir.path() + QStringLiteral("/score.ini")).toStdString()});
  const testing::MainWindowProbe probe(mainWindow);
  mainWindow.show();
  mainWindow.activateWindow();
  QCoreApplication::processEvents();
  probe.Flow().NewGameCommand(Difficulty::Hard);
  mainWindow.findChild<QTimer*>(QStringLiteral("TickTimer"))->stop();
  BoardView* view = mainWindow.findChild<BoardView*>(QStringLiteral("BoardView"));
  view->setFocus();
  QWindow* window = mainWindow.windowHandle();
  const auto key = [&](Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    while (view->ShownVersion() != probe.Picture().Version()) QCoreApplication::processEvents();
  };
  key(Qt::Key_Down);  // shows the cursor
  bool right = true;
  for (auto _ : state) {
    const Cell before = probe.Flow().Cursor().Place;
    const auto start = std::chrono::steady_clock::now();
    key(right ? Qt::Key_Right : Qt::Key_Left);
    const auto end = std::chrono::steady_clock::now();
    if (!probe.Flow().Cursor().Shown || probe.Flow().Cursor().Place == before) {
      state.SkipWithError("the key did not move the cursor");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    right = !right;
  }
}
BENCHMARK(BM_CursorMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The palette look-up of the whole picture into the view's 32-bit copy, as after a full
// redraw.
void BM_ConvertWholePicture(benchmark::State& state) {
  DrawnBoard board;
  QImage copy(board.picture.Width(), board.picture.Height(), QImage::Format_RGB32);
  for (auto _ : state) {
    CopyToImage(board.picture, {0, 0, board.picture.Width(), board.picture.Height()}, copy);
    benchmark::DoNotOptimize(copy.constBits());
  }
}
BENCHMARK(BM_ConvertWholePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quenlow::bench

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
