// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/NameText.h"

#include <unicode/ucnv.h>

#include <array>
#include <stdexcept>

namespace quenlow {
namespace {

constexpr const char* kFileEncoding = "GB18030";

UConverter* Open(const char* encoding) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open(encoding, &status);
  if (U_SUCCESS(status)) return converter;
  ucnv_close(converter);
  return nullptr;
}

// The whole of `input` from one encoding into another, through ICU's UTF-16 pivot, streamed so
// that any length fits. What does not convert takes the converters' substitutes (U+FFFD on
// the way in). The first call resets both converters, so nothing of an earlier name is left
// in them.
std::string Convert(UConverter* target, UConverter* source, std::string_view input) {
  if (input.empty()) return std::string();
  std::string out;
  std::array<char, 4096> buffer;
  std::array<UChar, 1024> pivot;
  UChar* pivotSource = pivot.data();
  UChar* pivotTarget = pivot.data();
  const char* in = input.data();
  const char* inEnd = in + input.size();
  for (bool reset = true;; reset = false) {
    char* outNext = buffer.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_convertEx(target, source, &outNext, buffer.data() + buffer.size(), &in, inEnd,
                   pivot.data(), &pivotSource, &pivotTarget, pivot.data() + pivot.size(), reset,
                   /*flush=*/true, &status);
    out.append(buffer.data(), static_cast<std::size_t>(outNext - buffer.data()));
    if (status != U_BUFFER_OVERFLOW_ERROR) return out;
  }
}

}  // namespace

void NameText::CloseConverter::operator()(UConverter* converter) const {
  ucnv_close(converter);
}

NameText::NameText() : utf8_(Open("UTF-8")), file_(Open(kFileEncoding)) {}
NameText::NameText(NameText&&) noexcept = default;
NameText& NameText::operator=(NameText&&) noexcept = default;
NameText::~NameText() = default;

std::string NameText::FromFileBytes(std::string_view bytes) {
  // Without a converter the name reads as none, like any other unreadable value.
  if (!utf8_ || !file_) return std::string();
  // A line feed after the name ends a cut-off sequence as a bad one (no sequence takes an
  // ASCII byte in), and comes out again as the last character.
  std::string line(bytes);
  line += '\n';
  std::string text = Convert(utf8_.get(), file_.get(), line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::string NameText::ToFileBytes(std::string_view text) {
  // Saving an empty name in place of the typed one would lose the record holder unseen.
  if (!utf8_ || !file_)
    throw std::runtime_error("no GB18030 converter for the record holder's name");
  return Convert(file_.get(), utf8_.get(), text);
}

}  // namespace quenlow
