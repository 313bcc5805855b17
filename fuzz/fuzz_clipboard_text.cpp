// Arbitrary bytes as clipboard text on either side of the desktop's edge:
// as UTF-8 with LF from the desktop and as CP932 with CR LF from the program.
//
// - CF_TEXT made from any bytes holds no NUL and no LF without its CR; UTF-8
//   made from any bytes is valid UTF-8 without NUL.
// - The host text converted in parts (THostTextSource, both forms, parts of
//   1, 7 and 300 bytes) joins to the whole text converted.
// - Round trips, where they are defined. CP932 → UTF-8 → CP932 gives the
//   text back when it holds no NUL, every CR is followed by LF and every LF
//   follows a CR, and each character is valid CP932 with a form of its own:
//   it converts to Unicode and back to the same bytes (not so for the
//   characters CP932 has twice, such as the NEC-selected IBM extensions,
//   lead bytes 0xED and 0xEE, which come back in their other form).
//   UTF-8 → CP932 → UTF-8 gives the text back when it holds no NUL, no CR
//   directly before an LF, and only characters that are the Unicode form of
//   such a CP932 character (not, for instance, U+00A5 or U+2212, which
//   CP932 takes in a form that comes back as another character, nor the tag
//   characters, which it drops). The harness keeps the characters of the
//   input that lie in the domain and tries both trips on what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/host/cf_text.h"
#include "platform/host/encoding.h"
#include "platform/host/host_text_source.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsCp932Lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::size_t Cp932CharLength(std::string_view rest) {
  return IsCp932Lead(static_cast<unsigned char>(rest[0])) && rest.size() >= 2 ? 2 : 1;
}

std::size_t Utf8CharLength(std::string_view rest) {
  const auto b = static_cast<unsigned char>(rest[0]);
  const std::size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  return std::min(n, rest.size());
}

// The characters with a form of their own, in CP932 and in UTF-8 (but for
// NUL, CR and LF, which the line-end rules decide).
struct TRoundTripCharacters {
  std::unordered_set<std::string> cp932;
  std::unordered_set<std::string> utf8;

  TRoundTripCharacters() {
    for (int b = 1; b < 0x100; ++b) {
      if (!IsCp932Lead(static_cast<unsigned char>(b))) {
        Add(std::string(1, static_cast<char>(b)));
        continue;
      }
      for (int t = 0x40; t <= 0xFC; ++t) Add({static_cast<char>(b), static_cast<char>(t)});
    }
  }

  void Add(const std::string& character) {
    if (character == "\r" || character == "\n") return;
    const std::string unicode = win::Cp932ToUtf8(character);
    if (unicode.find("\xEF\xBF\xBD") != std::string::npos) return;
    if (win::Utf8ToCp932(unicode) != character) return;
    cp932.insert(character);
    utf8.insert(unicode);
  }
};

const TRoundTripCharacters& RoundTripCharacters() {
  static const TRoundTripCharacters characters;
  return characters;
}

// The characters of `text` that are in `kept`, CR and LF among them.
template <typename CharLength>
std::string KeptCharacters(std::string_view text, const std::unordered_set<std::string>& kept,
                           CharLength charLength) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = charLength(text.substr(i));
    const std::string character(text.substr(i, n));
    if (character == "\r" || character == "\n" || kept.count(character) > 0) out += character;
    i += n;
  }
  return out;
}

// Lone CRs dropped, then lone LFs given their CR.
std::string CrLfLineEnds(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) continue;
    out += text[i];
  }
  return win::LoneLfToCrLf(out);
}

// CRs directly before an LF dropped, also runs of them.
std::string NoCrBeforeLf(const std::string& text) {
  std::string reversed;
  for (auto c = text.rbegin(); c != text.rend(); ++c) {
    if (*c == '\r' && !reversed.empty() && reversed.back() == '\n') continue;
    reversed += *c;
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

void CheckConversions(std::string_view bytes) {
  const std::string cfText = win::CfTextFromUtf8(bytes);
  Check(cfText.find('\0') == std::string::npos);
  Check(win::LoneLfToCrLf(cfText) == cfText);
  const std::string utf8 = win::Utf8FromCfText(bytes);
  Check(utf8.find('\0') == std::string::npos && win::IsValidUtf8(utf8));
}

void CheckParts(std::string_view host, win::THostForm form) {
  const std::string whole =
      win::LoneLfToCrLf(form == win::THostForm::kUtf8 ? win::Utf8ToCp932(host) : std::string(host));
  for (std::size_t partBytes : {1, 7, 300}) {
    win::THostTextSource source(host, form);
    std::string text;
    std::size_t read = 0;
    while (!source.AtEnd()) {
      source.AppendPart(text, partBytes);
      Check(source.HostBytesRead() > read && source.HostBytesRead() <= host.size());
      const std::size_t end = source.HostBytesRead();
      Check(end == host.size() || host[end - 1] == '\n');
      read = end;
    }
    Check(text == whole);
  }
}

void CheckRoundTrips(std::string_view bytes) {
  const TRoundTripCharacters& characters = RoundTripCharacters();
  const std::string cp932 = CrLfLineEnds(KeptCharacters(bytes, characters.cp932, Cp932CharLength));
  Check(win::CfTextFromUtf8(win::Utf8FromCfText(cp932)) == cp932);
  const std::string utf8 = NoCrBeforeLf(KeptCharacters(bytes, characters.utf8, Utf8CharLength));
  Check(win::Utf8FromCfText(win::CfTextFromUtf8(utf8)) == utf8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  CheckConversions(text);
  CheckParts(text, win::THostForm::kUtf8);
  CheckParts(text, win::THostForm::kCp932);
  CheckRoundTrips(text);
  return 0;
}
