// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/qt/CloseOnTerminate.h"
#include "ui/qt/CommandLine.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/Translation.h"

namespace {

// While the toolkit starts, its messages are held back: when no platform can be opened it
// prints several lines and aborts, and the player is to see one line and a plain exit instead.
struct HeldMessage {
  QtMsgType Type;
  QString Text;
};
std::vector<HeldMessage> heldMessages;

void HoldWhileStarting(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", quenlow::NoDisplayLine(quenlow::Translated).c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  heldMessages.push_back({type, text});
}

}  // namespace

int main(int argc, char** argv) {
  // The command line speaks the terminal's language; the windows the desktop's.
  quenlow::UseCommandLineLanguage();
  const quenlow::CommandLineAnswer answer =
      quenlow::ReadCommandLine(argc, argv, quenlow::Translated);
  if (answer.Done) {
    std::fputs(answer.Out.c_str(), stdout);
    std::fputs(answer.Err.c_str(), stderr);
    return answer.Status;
  }
  // The compositor and the task bar match the window with the desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUENLOW_APP_ID));
  const QtMessageHandler toolkitHandler = qInstallMessageHandler(HoldWhileStarting);
  QApplication app(argc, argv);
  qInstallMessageHandler(toolkitHandler);
  for (const HeldMessage& message : heldMessages) {
    qt_message_output(message.Type, QMessageLogContext(), message.Text);
  }
  heldMessages.clear();
  quenlow::UseGameLanguage();
  // The plain message boxes carry the application's title, and the game's is empty.
  QApplication::setApplicationDisplayName(QString());
  // The main window loads the records and makes the hidden leaderboard.
  auto mainWindow = std::make_unique<quenlow::MainWindow>();
  // Tests shorten the time bar's tick so that a game runs out within seconds; without the
  // variable the tick stays the game's three seconds.
  if (const char* tick = std::getenv("QUENLOW_TICK_MS")) {
    const int milliseconds = std::atoi(tick);
    if (milliseconds > 0) mainWindow->SetTickPeriod(milliseconds);
  }
  mainWindow->show();
  quenlow::CloseOnTerminate([&mainWindow] { mainWindow->close(); });
  return app.exec();
}
