// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Texts.h"

namespace quenlow {

std::string Compose(std::string_view wording, const std::vector<std::string>& pieces) {
  std::string out;
  out.reserve(wording.size());
  for (std::size_t i = 0; i < wording.size(); ++i) {
    const char c = wording[i];
    const char next = i + 1 < wording.size() ? wording[i + 1] : '\0';
    if (c == '%' && next == '%') {
      out += '%';
      ++i;
    } else if (c == '%' && next >= '1' && next <= '9' &&
               static_cast<std::size_t>(next - '1') < pieces.size()) {
      out += pieces[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Render(const Text& text, const Translate& translate) {
  std::vector<std::string> pieces;
  pieces.reserve(text.Pieces.size());
  for (const Piece& piece : text.Pieces) {
    if (const Phrase* phrase = std::get_if<Phrase>(&piece)) {
      pieces.push_back(translate(*phrase));
    } else {
      pieces.push_back(std::get<std::string>(piece));
    }
  }
  return Compose(translate(text.Phrase), pieces);
}

Phrase StageName(int stage) {
  if (stage < 1 || stage > 9) return QUENLOW_TEXT("Stage name", "");
  return texts::kStageNames[stage - 1];
}

}  // namespace quenlow
