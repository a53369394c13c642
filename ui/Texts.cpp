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
    // Past the end, next is '\0', so a "%" at the very end of the wording is copied as it is.
    const char next = i + 1 < wording.size() ? wording[i + 1] : '\0';
    // A single pass: "%%" becomes "%", and "%1" to "%9" are replaced only when that piece exists,
    // so "%3" with two pieces stays "%3" and "%0" is never replaced. Text coming from a piece is
    // not scanned again.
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
  // Each piece is rendered before the outer wording is composed, so nested texts are translated
  // from the inside out.
  for (const Piece& piece : text.Pieces) pieces.push_back(Render(piece, translate));
  return Compose(translate(text.Phrase), pieces);
}

std::string Render(const Piece& piece, const Translate& translate) {
  // A phrase piece is translated, a nested text is rendered in turn, and whatever is left is a
  // literal string that is used untranslated.
  if (const Phrase* phrase = std::get_if<Phrase>(&piece)) return translate(*phrase);
  if (const auto* inner = std::get_if<std::shared_ptr<const Text>>(&piece))
    return Render(**inner, translate);
  return std::get<std::string>(piece);
}

Phrase StageName(int stage) {
  // Stages 1 to 9 map to kStageNames[0] to [8].
  if (stage < 1 || stage > 9) return QUENLOW_TEXT("Stage name", "");
  return texts::kStageNames[stage - 1];
}

}  // namespace quenlow
