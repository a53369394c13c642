// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/CommandLine.h"

#include <array>
#include <string_view>

#ifndef QUENLOW_VERSION
#error "the build gives the game's version"
#endif

namespace quenlow {
namespace {

// One option the toolkit accepts: TakesValue means it needs a value, either attached after '=' or
// taken from the next argument.
struct ToolkitOption {
  std::string_view Name;
  bool TakesValue;
};
// The options the toolkit reads itself; they are left to it.
constexpr std::array<ToolkitOption, 15> kToolkitOptions{{
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-display", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-nograb", false},
    {"-dograb", false},
}};

// The toolkit takes its options with one dash or two, and "-style=fusion" as well.
const ToolkitOption* FindToolkitOption(std::string_view arg, bool& valueAttached) {
  // Two dashes become one, so "--style=fusion" reads as "-style=fusion"; cutting at '=' then
  // leaves "-style" with valueAttached true.
  if (arg.starts_with("--")) arg.remove_prefix(1);
  const std::size_t equals = arg.find('=');
  valueAttached = equals != std::string_view::npos;
  if (valueAttached) arg = arg.substr(0, equals);
  for (const ToolkitOption& option : kToolkitOptions) {
    // An attached value matches only an option that takes one: "-reverse=1" finds nothing here and
    // falls through to the unknown-option mistake.
    if (option.Name == arg && (option.TakesValue || !valueAttached)) return &option;
  }
  return nullptr;
}

// A mistake ends the program with status 2: nothing on standard output, and on standard error the
// phrase filled in with the argument, then the usage text.
CommandLineAnswer Mistake(const Translate& translate, const Phrase& what, std::string_view arg) {
  return {true,
          2,
          {},
          "quenlow: " + Render(Text(what, {std::string(arg)}), translate) + "\n" +
              translate(texts::kUsage)};
}

}  // namespace

std::string VersionLine() {
  return std::string("quenlow ") + QUENLOW_VERSION;
}

std::string VersionText() {
  return VersionLine() +
         "\n"
         "Copyright (C) 2026 The Quenlow developers\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string NoDisplayLine(const Translate& translate) {
  return "quenlow: " + translate(texts::kNoDisplay);
}

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, const Translate& translate) {
  // Arguments are read left to right, and the first help, version or mistake ends the reading: "-v
  // --bogus" prints the version with status 0.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") return {true, 0, translate(texts::kUsage), {}};
    if (arg == "-v" || arg == "--version") return {true, 0, VersionText(), {}};
    bool valueAttached = false;
    if (const ToolkitOption* option = FindToolkitOption(arg, valueAttached)) {
      if (option->TakesValue && !valueAttached) {
        // A value-taking option given last, such as a lone "-display", is a mistake. Otherwise the
        // next argument is skipped as its value, even if it begins with a dash.
        if (i + 1 == argc) return Mistake(translate, texts::kOptionNeedsValue, arg);
        ++i;
      }
      continue;
    }
    // Any other argument with a leading dash, a lone "-" included, is an unknown option; anything
    // else is unexpected, since the game takes no operands.
    if (arg.starts_with("-")) return Mistake(translate, texts::kUnknownOption, arg);
    return Mistake(translate, texts::kUnexpectedArgument, arg);
  }
  // Every argument passed: the default answer, with Done false, lets the game start.
  return {};
}

}  // namespace quenlow
