/*
 * Converts text between CP932 and UTF-8 with iconv, and between CR LF and LF by hand. The three
 * converting functions share Convert and differ in the handler that deals with a bad sequence: it
 * puts in a substitute and goes on, or gives up. A descriptor is opened and closed within one
 * call, so no state outlives it. The line-end functions may look at single bytes, since neither
 * encoding uses the CR or LF byte inside a longer character.
 */
#include "platform/host/encoding.h"

#include <iconv.h>

#include <cerrno>

namespace win {
namespace {

// One iconv pass; `onError` decides what an unconvertible input sequence
// becomes and how many input bytes it spans. Returns false to abort.
template <typename OnError>
bool Convert(const char* to, const char* from, std::string_view input, std::string& out,
             OnError onError) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.clear();
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char buffer[4096];
  bool ok = true;
  while (inLeft > 0) {
    char* dst = buffer;
    std::size_t outLeft = sizeof buffer;
    std::size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    // What was converted before a stop is kept, so the output is appended before the result is
    // looked at.
    out.append(buffer, dst);
    if (r != static_cast<std::size_t>(-1)) continue;
    // A full buffer is no error: iconv has moved the input on, and the next round starts with an
    // empty buffer.
    if (errno == E2BIG) continue;
    std::size_t skip = 0;
    // A skip of zero would loop for ever and one past the end would wrap inLeft, so both abort.
    if (!onError(std::string_view(in, inLeft), out, skip) || skip == 0 || skip > inLeft) {
      ok = false;
      break;
    }
    in += skip;
    inLeft -= skip;
    // Puts the descriptor back into its initial state, as iconv has not seen the skipped bytes.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return ok;
}

// Length of the UTF-8 sequence that starts `rest`, at least 1.
std::size_t Utf8SequenceLength(std::string_view rest) {
  auto b = static_cast<unsigned char>(rest[0]);
  std::size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  std::size_t len = 1;
  // Stops at the first byte that is no continuation: E3 81 41 gives 2, so the "A" survives behind
  // one "?".
  while (len < n && len < rest.size() && (static_cast<unsigned char>(rest[len]) & 0xC0) == 0x80) {
    ++len;
  }
  return len;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  std::string out;
  Convert("CP932", "UTF-8", utf8, out,
          [](std::string_view rest, std::string& o, std::size_t& skip) {
            o += '?';
            skip = Utf8SequenceLength(rest);
            return true;
          });
  return out;
}

// The handler refuses the first bad sequence, and the part converted until then is thrown away.
std::optional<std::string> Utf8ToCp932Exact(std::string_view utf8) {
  std::string out;
  bool ok = Convert("CP932", "UTF-8", utf8, out,
                    [](std::string_view, std::string&, std::size_t&) { return false; });
  if (!ok) return std::nullopt;
  return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  std::string out;
  Convert("UTF-8", "CP932", cp932, out, [](std::string_view, std::string& o, std::size_t& skip) {
    o += "\xEF\xBF\xBD";
    // One byte is passed over, so a good character right after a bad lead byte is still read.
    skip = 1;
    return true;
  });
  return out;
}

// The converted bytes go to a scratch buffer, so a long text is never copied.
bool IsValidUtf8(std::string_view bytes) {
  iconv_t cd = iconv_open("UTF-8", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[4096];
  bool valid = true;
  while (valid && inLeft > 0) {
    char* dst = buffer;
    std::size_t outLeft = sizeof buffer;
    // E2BIG goes round again with the buffer rewound; a wrong or cut-off sequence ends the loop.
    valid =
        iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<std::size_t>(-1) || errno == E2BIG;
  }
  iconv_close(cd);
  return valid;
}

std::string LoneLfToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Looks back in the input, not the output, and takes an LF at the very start as a lone one.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

std::string CrLfToLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops the CR alone; the LF follows in the next round, so CR CR LF becomes CR LF.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace win
