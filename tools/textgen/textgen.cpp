// Build-time generator: turns a UTF-8 text table into a header of CP932
// byte-string constants, so that sources stay readable while the program
// handles every text as Shift-JIS bytes.
//
// Input lines:   kName = "text with \t \r \n \\ \" escapes"
// Blank lines and lines starting with '#' are ignored.
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool Unescape(const std::string& quoted, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    char c = quoted[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i == quoted.size()) return false;
    switch (quoted[i]) {
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case '\\':
        out += '\\';
        break;
      case '"':
        out += '"';
        break;
      default:
        return false;
    }
  }
  return true;
}

bool ToCp932(const std::string& utf8, std::string& out) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.assign(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* dst = out.data();
  std::size_t outLeft = out.size();
  std::size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1) || inLeft != 0) return false;
  out.resize(out.size() - outLeft);
  return true;
}

// Every byte outside printable ASCII becomes a three-digit octal escape, which
// can never swallow the character after it (unlike \x).
std::string CLiteral(const std::string& bytes) {
  std::string lit = "\"";
  for (unsigned char b : bytes) {
    if (b == '"' || b == '\\') {
      lit += '\\';
      lit += static_cast<char>(b);
    } else if (b >= 0x20 && b < 0x7F && b != '?') {
      lit += static_cast<char>(b);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", b);
      lit += esc;
    }
  }
  return lit + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: textgen INPUT OUTPUT NAMESPACE\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "textgen: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::ostringstream body;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::size_t eq = line.find(" = \"");
    std::string value;
    if (eq == std::string::npos || line.back() != '"' ||
        !Unescape(line.substr(eq + 4, line.size() - eq - 5), value)) {
      std::cerr << argv[1] << ":" << lineNo << ": expected kName = \"text\"\n";
      return 1;
    }
    std::string bytes;
    if (!ToCp932(value, bytes)) {
      std::cerr << argv[1] << ":" << lineNo << ": text has no CP932 form\n";
      return 1;
    }
    std::string shown = value.substr(0, value.find_first_of("\r\n"));
    for (char& c : shown) c = (c == '\\' || c == '\t') ? ' ' : c;
    body << "// " << shown << "\n"
         << "inline constexpr std::string_view " << line.substr(0, eq) << "{" << CLiteral(bytes)
         << ", " << bytes.size() << "};\n";
  }
  std::ofstream out(argv[2]);
  out << "// Generated from " << std::string(argv[1]).substr(std::string(argv[1]).rfind('/') + 1)
      << "; do not edit.\n#pragma once\n#include <string_view>\n\nnamespace " << argv[3] << " {\n\n"
      << body.str() << "\n}  // namespace " << argv[3] << "\n";
  return out ? 0 : 1;
}
