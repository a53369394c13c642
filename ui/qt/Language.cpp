// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/Language.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace quenlow {
namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

std::string_view MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string_view value = Variable(name); !value.empty()) return value;
  }
  return {};
}

bool IsPlainC(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX";
}

// What one entry of the list says: a language of the game's, or nothing ("de_DE").
std::optional<Language> LanguageOf(std::string_view entry) {
  const std::string_view language = entry.substr(0, entry.find_first_of("_.@"));
  if (language == "zh" || language == "C" || language == "POSIX") return Language::Chinese;
  if (language == "en") return Language::English;
  return std::nullopt;
}

}  // namespace

Language GameLanguage() {
  const std::string_view locale = MessagesLocale();
  if (IsPlainC(locale)) return Language::Chinese;
  std::string_view list = Variable("LANGUAGE");
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    if (const auto language = LanguageOf(list.substr(0, colon))) return *language;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return LanguageOf(locale).value_or(Language::English);
}

Language CommandLineLanguage() {
  // "C", "C.UTF-8", "POSIX" or nothing: a terminal that may not show Chinese.
  const std::string_view locale = MessagesLocale();
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (IsPlainC(locale) || language == "C" || language == "POSIX") return Language::English;
  return GameLanguage();
}

}  // namespace quenlow
