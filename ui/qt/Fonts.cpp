// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/Fonts.h"

#include <QStringList>

namespace quenlow {

namespace {

// Qt tries the families in list order and falls back to later ones. The sans-serif hint guides its
// choice when none of them is installed.
QFont MakeFont(const QStringList& families, int pixelSize) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

// Bold and italic are set on top of the same fallback list, so a Chinese character in a bold label
// still finds a face.
QFont ArialFont(int pixelSize, bool bold, bool italic) {
  QFont font = MakeFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                         QStringLiteral("WenQuanYi Micro Hei")},
                        pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// Same scheme with one more family in the list; no bold or italic form is offered.
QFont VerdanaFont(int pixelSize) {
  return MakeFont({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")},
                  pixelSize);
}

}  // namespace quenlow
