// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the installed menu entry or AppStream data from its template, every marked text in
// every language of the list: the fallback language's wording as the untranslated value, the
// game's own (Chinese) as zh_CN, then each language whose catalogue words it differently.
//
//   quenlow_translate_entry <template> <output> <catalogue folder> <language>...
//
// A template line "Key=@MARKER@" becomes "Key=…", "Key[zh_CN]=…", "Key[de]=…" …; a line
// "<tag>@MARKER@</tag>" becomes one such element for each language, with xml:lang; a line
// "@LANGUAGES@" lists the languages as AppStream does. Every other line stays as it is.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "dist/MenuEntryTexts.h"
#include "ui/LanguageChoice.h"

namespace {

using quenlow::Phrase;

constexpr const char* kOwnLanguage = "zh_CN";

struct Catalogues {
  QString Fallback;    // its wording is the untranslated one
  QStringList Listed;  // the languages, as the list has them
  std::map<QString, std::unique_ptr<QTranslator>> Loaded;

  // Every language the files speak: the game's own first, then the listed ones.
  QStringList All() const { return QStringList{QLatin1String(kOwnLanguage)} + Listed; }

  // The phrase in a language; the source in the game's own.
  QString Wording(const QString& language, const Phrase& phrase) const {
    const QString source = QString::fromUtf8(phrase.Source.data(), phrase.Source.size());
    if (language == QLatin1String(kOwnLanguage)) return source;
    const std::string context(phrase.Context);
    const std::string key(phrase.Source);
    return Loaded.at(language)->translate(context.c_str(), key.c_str());
  }
};

std::optional<Phrase> PhraseOf(const QString& marker) {
  for (const auto& field : quenlow::menu_entry::kFields) {
    if (marker == QLatin1String(field.Marker.data(), field.Marker.size())) return field.Text;
  }
  return std::nullopt;
}

QString XmlEscaped(QString text) {
  return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
      .replace(QLatin1Char('<'), QLatin1String("&lt;"))
      .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

// The lines a marked template line becomes: one for the untranslated value, then one for each
// language that words it otherwise (the fallback language itself never does). `line(language,
// wording)`; an empty language is the untranslated one.
template <typename Line>
QStringList Expanded(const Catalogues& catalogues, const Phrase& phrase, Line line) {
  const QString fallback = catalogues.Wording(catalogues.Fallback, phrase);
  if (fallback.isEmpty()) return {};
  QStringList lines{line(QString(), fallback)};
  for (const QString& language : catalogues.All()) {
    const QString wording = catalogues.Wording(language, phrase);
    if (!wording.isEmpty() && wording != fallback) lines << line(language, wording);
  }
  return lines;
}

std::optional<QStringList> Translate(const QString& templateLine, const Catalogues& catalogues) {
  static const QRegularExpression entry(QStringLiteral("^(\\w+)=@(\\w+)@$"));
  static const QRegularExpression element(QStringLiteral("^(\\s*)<(\\w+)>@(\\w+)@</\\2>$"));
  static const QRegularExpression languages(QStringLiteral("^(\\s*)@LANGUAGES@$"));
  if (const auto match = entry.match(templateLine); match.hasMatch()) {
    const auto phrase = PhraseOf(match.captured(2));
    if (!phrase) return std::nullopt;
    const QString key = match.captured(1);
    return Expanded(catalogues, *phrase, [&](const QString& language, const QString& wording) {
      return key +
             (language.isEmpty() ? QString() : QLatin1Char('[') + language + QLatin1Char(']')) +
             QLatin1Char('=') + wording;
    });
  }
  if (const auto match = element.match(templateLine); match.hasMatch()) {
    const auto phrase = PhraseOf(match.captured(3));
    if (!phrase) return std::nullopt;
    const QString indent = match.captured(1), tag = match.captured(2);
    return Expanded(catalogues, *phrase, [&](const QString& language, const QString& wording) {
      const QString lang =
          language.isEmpty() ? QString() : QStringLiteral(" xml:lang=\"%1\"").arg(language);
      return QStringLiteral("%1<%2%3>%4</%2>").arg(indent, tag, lang, XmlEscaped(wording));
    });
  }
  if (const auto match = languages.match(templateLine); match.hasMatch()) {
    QStringList lines;
    for (const QString& language : catalogues.All()) {
      lines << match.captured(1) + QStringLiteral("<lang>%1</lang>").arg(language);
    }
    return lines;
  }
  static const QRegularExpression marker(QStringLiteral("@\\w+@"));
  if (templateLine.contains(marker)) return std::nullopt;  // a marker where none may stand
  return QStringList{templateLine};
}

int Fail(const QString& message) {
  std::fprintf(stderr, "quenlow_translate_entry: %s\n", qPrintable(message));
  return 1;
}

// The listed languages' catalogues and the fallback named in the folder's aliases file; an
// error message when one cannot be read.
std::optional<QString> Load(const QString& folder, const QStringList& languages,
                            Catalogues& catalogues) {
  QFile aliases(folder + QStringLiteral("/ALIASES"));
  if (!aliases.open(QIODevice::ReadOnly)) return QStringLiteral("no ") + aliases.fileName();
  catalogues.Fallback =
      QString::fromStdString(quenlow::ReadLanguageRules(aliases.readAll().toStdString()).Fallback);
  catalogues.Listed = languages;
  for (const QString& language : languages) {
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral("%1/quenlow_%2.qm").arg(folder, language);
    if (!translator->load(file)) return QStringLiteral("cannot read ") + file;
    catalogues.Loaded.emplace(language, std::move(translator));
  }
  if (!catalogues.Loaded.contains(catalogues.Fallback)) {
    return QStringLiteral("the fallback language is not among the languages");
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 4) {
    return Fail(QStringLiteral("usage: <template> <output> <catalogue folder> <language>..."));
  }
  Catalogues catalogues;
  if (const auto error = Load(arguments.at(3), arguments.mid(4), catalogues)) return Fail(*error);

  QFile input(arguments.at(1));
  if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return Fail(QStringLiteral("no ") + input.fileName());
  }
  QStringList output;
  const QStringList lines = QString::fromUtf8(input.readAll()).split(QLatin1Char('\n'));
  for (qsizetype number = 0; number < lines.size(); ++number) {
    const auto translated = Translate(lines.at(number), catalogues);
    if (!translated || translated->isEmpty()) {
      return Fail(QStringLiteral("%1:%2: an unknown marker, or no wording in the fallback language")
                      .arg(input.fileName())
                      .arg(number + 1));
    }
    output << *translated;
  }
  QFile result(arguments.at(2));
  if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      result.write(output.join(QLatin1Char('\n')).toUtf8()) < 0 || !result.flush()) {
    return Fail(QStringLiteral("cannot write ") + result.fileName());
  }
  return 0;
}
