// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every phrase the code marks, as lupdate draws them into a translation catalogue's source
// (.ts): each message's context, Chinese wording and note for translators, in the file's order.
// The catalogue check (check_catalogues.sh) keeps the committed .ts files what lupdate draws
// from the code now, so the list is written down nowhere but in the code.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <string>
#include <vector>

namespace quenlow::testing {

struct CataloguePhrase {
  std::string Context;
  std::string Source;
  std::string Note;  // the note for translators
};

// The committed source of the given language's catalogue.
inline QString CatalogueSource(const char* language) {
  return QString::fromUtf8(QUENLOW_TRANSLATIONS_DIR "/quenlow_%1.ts").arg(QLatin1String(language));
}

// The phrases of a .ts file; none when it cannot be read or is not well formed.
inline std::vector<CataloguePhrase> CataloguePhrases(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::vector<CataloguePhrase> phrases;
  std::string context;  // a context's <name> comes before its messages
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText().toStdString();
    } else if (xml.name() == QLatin1String("source")) {
      phrases.push_back({context, xml.readElementText().toStdString(), {}});
    } else if (xml.name() == QLatin1String("extracomment") && !phrases.empty()) {
      phrases.back().Note = xml.readElementText().toStdString();
    }
  }
  if (xml.hasError()) return {};
  return phrases;
}

}  // namespace quenlow::testing
