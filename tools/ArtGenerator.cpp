// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the game and writes it into the art folder:
//
//   quenlow_artgen [--font FILE] [--sheet FILE.png] ART_DIR
//
// The pictures are committed; the build only embeds them and never runs this program, so a
// build does not depend on the fonts of the machine. Drawn again on the same machine, every
// file comes out byte for byte the same.
//
// The tiles, the blank cell and the pause picture are also drawn at 2, 3 and 4 times their
// size, for screens that show more than one pixel per picture pixel, into pictures/2x/,
// pictures/3x/ and pictures/4x/ under the same names.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>
#include <vector>

#include "art/Palette.h"
#include "tools/ContactSheet.h"
#include "tools/IconDrawing.h"
#include "tools/IndexedPicture.h"
#include "tools/LetterDrawing.h"

namespace {

using quenlow::artgen::IndexedPicture;

const char kDefaultFont[] = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

int Fail(const QString& message) {
  std::fprintf(stderr, "quenlow_artgen: %s\n", qPrintable(message));
  return 1;
}

bool WriteBmp(const QString& path, const IndexedPicture& picture) {
  return quenlow::artgen::WriteFile(path.toStdString(), quenlow::artgen::EncodeBmp4(picture));
}

// Draws the blank cell, the 26 tiles and the pause picture at one scale into their folder
// (the start picture too, at 1 x). Gives an error text, empty when all went well. The 1 x
// tiles and pause picture are handed back for the contact sheet.
QString DrawAtScale(const quenlow::artgen::LetterDrawing& letters, const QDir& dir, int scale,
                    std::vector<IndexedPicture>& tiles, IndexedPicture& pause) {
  const QString folder =
      scale == 1 ? QStringLiteral("pictures/") : QStringLiteral("pictures/%1x/").arg(scale);
  if (!dir.mkpath(folder)) return QStringLiteral("cannot create %1").arg(dir.filePath(folder));

  // Kind order: the blank cell, then a to z.
  std::vector<IndexedPicture> drawn;
  drawn.emplace_back(quenlow::art::kTileWidth * scale, quenlow::art::kTileHeight * scale,
                     quenlow::art::kBlack);
  QString error;
  for (char letter = 'a'; letter <= 'z' && error.isEmpty(); ++letter) {
    drawn.push_back(letters.Tile(letter, scale, error));
  }
  const IndexedPicture drawnPause =
      error.isEmpty() ? letters.Pause(scale, error) : IndexedPicture();
  if (!error.isEmpty()) return error;

  bool written = WriteBmp(dir.filePath(folder + QStringLiteral("Imageblack.bmp")), drawn[0]);
  for (int kind = 1; kind <= 26; ++kind) {
    written &=
        WriteBmp(dir.filePath(folder + QStringLiteral("Image%1.bmp").arg(kind)), drawn[kind]);
  }
  written &= WriteBmp(dir.filePath(folder + QStringLiteral("Imagepause.bmp")), drawnPause);
  if (scale == 1) {
    // Black all over: the board view never needs it at another scale.
    const IndexedPicture start(quenlow::art::kBoardWidth, quenlow::art::kBoardHeight,
                               quenlow::art::kBlack);
    written &= WriteBmp(dir.filePath(folder + QStringLiteral("Image.bmp")), start);
    tiles = std::move(drawn);
    pause = drawnPause;
  }
  if (!written)
    return QStringLiteral("cannot write the pictures into %1").arg(dir.filePath(folder));
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // Only fonts and images are needed, never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QString fontFile = QString::fromLatin1(kDefaultFont);
  QString sheetFile;
  QString artDir;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--font") && i + 1 < args.size()) {
      fontFile = args[++i];
    } else if (args[i] == QLatin1String("--sheet") && i + 1 < args.size()) {
      sheetFile = args[++i];
    } else if (!args[i].startsWith(QLatin1String("--")) && artDir.isEmpty()) {
      artDir = args[i];
    } else {
      return Fail(QStringLiteral("usage: quenlow_artgen [--font FILE] [--sheet FILE.png] ART_DIR"));
    }
  }
  if (artDir.isEmpty()) {
    return Fail(QStringLiteral("usage: quenlow_artgen [--font FILE] [--sheet FILE.png] ART_DIR"));
  }

  quenlow::artgen::LetterDrawing letters;
  if (!letters.Open(fontFile)) return Fail(QStringLiteral("cannot read the font %1").arg(fontFile));

  const QDir dir(artDir);
  if (!dir.mkpath(QStringLiteral("pictures")) || !dir.mkpath(QStringLiteral("icons"))) {
    return Fail(QStringLiteral("cannot create the folders in %1").arg(artDir));
  }

  // The 1 x pictures, kept for the contact sheet.
  std::vector<IndexedPicture> tiles;
  IndexedPicture pause;
  for (int scale = 1; scale <= quenlow::art::kLargestScale; ++scale) {
    const QString error = DrawAtScale(letters, dir, scale, tiles, pause);
    if (!error.isEmpty()) return Fail(error);
  }

  bool written = true;
  const quenlow::artgen::IconPicture icon = quenlow::artgen::DrawIcon();
  written &= quenlow::artgen::WriteFile(
      dir.filePath(QStringLiteral("pictures/MAINICON.ico")).toStdString(),
      quenlow::artgen::EncodeIco4(icon.colours, icon.opaque));
  const QImage iconImage = quenlow::artgen::IconImage(icon);
  std::vector<QImage> icons;
  for (int size : kIconSizes) {
    icons.push_back(quenlow::artgen::ScaledIcon(iconImage, size));
    written &=
        icons.back().save(dir.filePath(QStringLiteral("icons/quenlow-%1.png").arg(size)), "png");
  }
  if (!written) return Fail(QStringLiteral("cannot write the pictures into %1").arg(artDir));

  if (!sheetFile.isEmpty()) {
    const QImage sheet = quenlow::artgen::ContactSheet(tiles, pause, icons);
    if (!sheet.save(sheetFile, "png"))
      return Fail(QStringLiteral("cannot write %1").arg(sheetFile));
  }
  return 0;
}
