// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LanguageChoice.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

namespace quenlow {
namespace {

// The names under which a list asks for the game's own language.
bool NamesOwnLanguage(std::string_view name) {
  // These are matched after the encoding is cut off, so "zh_CN.UTF-8" or "C.UTF-8" ends the search
  // with the game's own language, with no catalogue asked for.
  return name == "zh_CN" || name == "zh_SG" || name == "zh" || name == "C" || name == "POSIX";
}

// The view points into settings and is valid only while settings lives.
std::string_view MessagesLocale(const LocaleSettings& settings) {
  for (const std::string* value : {&settings.All, &settings.Messages, &settings.Lang}) {
    if (!value->empty()) return *value;
  }
  return {};
}

bool IsPlainC(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX";
}

// "pt_BR.UTF-8@euro" → "pt_BR": what a catalogue is named by.
std::string_view WithoutEncoding(std::string_view entry) {
  // With neither '.' nor '@' present, find_first_of gives npos and the whole entry is kept.
  return entry.substr(0, entry.find_first_of(".@"));
}

// What one entry of the list gives: the game's own language (empty), a language with a
// catalogue, or nothing.
std::optional<LanguageCode> LanguageOfEntry(std::string_view entry, const LanguageRules& rules,
                                            const HasCatalogue& hasCatalogue) {
  const std::string_view name = WithoutEncoding(entry);
  // An empty segment between colons, or one that is only an encoding (".UTF-8"), gives nothing and
  // the search moves on.
  if (name.empty()) return std::nullopt;
  const std::string_view language = name.substr(0, name.find('_'));
  std::vector<std::string> candidates;
  // Candidates run: alias of the full name, alias of the bare language, the full name, then the
  // bare language; "pt_BR" with no alias tries "pt_BR", then "pt".
  for (const std::string_view form : {name, language}) {
    if (const auto alias = rules.Aliases.find(form); alias != rules.Aliases.end()) {
      candidates.push_back(alias->second);
    }
  }
  candidates.emplace_back(name);
  if (language != name) candidates.emplace_back(language);
  for (const std::string& candidate : candidates) {
    // The own-language test comes before the catalogue test, so an alias that maps to "zh_CN"
    // gives the game's own language.
    if (NamesOwnLanguage(candidate)) return LanguageCode();
    if (hasCatalogue(candidate)) return candidate;
  }
  return std::nullopt;
}

LanguageCode FallbackLanguage(const LanguageRules& rules, const HasCatalogue& hasCatalogue) {
  // A fallback without a catalogue gives the game's own language.
  return !rules.Fallback.empty() && hasCatalogue(rules.Fallback) ? rules.Fallback : LanguageCode();
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

LanguageRules ReadLanguageRules(std::string_view text) {
  LanguageRules rules;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string locale, language, more;
    // Only lines that leave exactly two words count; a later line for the same locale, or a later
    // "*", overwrites an earlier one.
    if (!(words >> locale >> language) || (words >> more)) continue;
    if (locale == "*") {
      rules.Fallback = language;
    } else {
      rules.Aliases[locale] = language;
    }
  }
  return rules;
}

LocaleSettings LocaleSettingsOfThisProcess() {
  return {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"), Variable("LANGUAGE")};
}

LanguageCode ChooseLanguage(const LocaleSettings& settings, const LanguageRules& rules,
                            const HasCatalogue& hasCatalogue) {
  const std::string_view locale = MessagesLocale(settings);
  if (IsPlainC(locale)) return LanguageCode();
  std::string_view list = settings.Language;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    if (auto language = LanguageOfEntry(list.substr(0, colon), rules, hasCatalogue)) {
      return *language;
    }
    // With no colon left, the segment just tried was the last entry, so the loop ends.
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  // The locale itself is tried after every entry of LANGUAGE.
  if (auto language = LanguageOfEntry(locale, rules, hasCatalogue)) return *language;
  return FallbackLanguage(rules, hasCatalogue);
}

LanguageCode ChooseCommandLineLanguage(const LocaleSettings& settings, const LanguageRules& rules,
                                       const HasCatalogue& hasCatalogue) {
  // The encoding is cut off first, so "C.UTF-8" counts as plain C here and gives the fallback,
  // while ChooseLanguage reads it as the game's own language.
  const std::string_view locale = WithoutEncoding(MessagesLocale(settings));
  if (IsPlainC(locale)) return FallbackLanguage(rules, hasCatalogue);
  return ChooseLanguage(settings, rules, hasCatalogue);
}

}  // namespace quenlow
