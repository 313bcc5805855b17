/*
 * Turns the argument list into one action with at most one argument, and supplies the help text
 * and the choice of its language. Nothing here prints or exits; the caller acts on the returned
 * value. Parsing ends at the first word, or at the second when the first is "--", so later words
 * are ignored without an error.
 */
#include "app/command_line.h"

#include <string_view>

namespace {

// The whole word must match: "--help=x" counts as unknown and is returned so the caller can name
// it.
TCommandLine OptionAction(const std::string& option) {
  if (option == "--help" || option == "-h") return {TCommandAction::kHelp, std::nullopt};
  if (option == "--version") return {TCommandAction::kVersion, std::nullopt};
  return {TCommandAction::kUnknownOption, option};
}

constexpr std::string_view kEnglishUsage =
    "usage: dazezed [LEVEL-FILE]\n"
    "       dazezed -- LEVEL-FILE\n"
    "       dazezed --help | -h | --version\n"
    "\n"
    "Reads the score sheet on the clipboard and proposes the evaluations.\n"
    "LEVEL-FILE  a level file (*.nks) whose boundaries are loaded after each\n"
    "            score sheet is read; after --, a name beginning with '-'.\n"
    "Only one program runs per user: a second start makes the running one read\n"
    "the clipboard again, or, with a level file, open that file, and ends.\n"
    "Settings: ~/.config/dazezed/dazezed.INI ($XDG_CONFIG_HOME when set), or\n"
    "dazezed.INI beside a program run from its own writable folder.\n";

constexpr std::string_view kJapaneseUsage =
    "使い方: dazezed [ノクサファイル]\n"
    "        dazezed -- ノクサファイル\n"
    "        dazezed --help | -h | --version\n"
    "\n"
    "クリップボードの成績一覧表を読み込み、評価段階の境目を提案します。\n"
    "ノクサファイル  成績一覧表を読み込むたびに、その評価段階を読み込むファイル\n"
    "                (*.nks)。「-」で始まる名前は -- の後に指定します。\n"
    "ノクサは一人につき一つだけ起動します。二度目の起動では、起動中のノクサが\n"
    "クリップボードを読み直し（ファイルを指定したときは、そのファイルを開き）、\n"
    "二度目の起動はそのまま終わります。\n"
    "設定ファイル: ~/.config/dazezed/dazezed.INI（XDG_CONFIG_HOME があればその下）。\n"
    "書き込めるフォルダーに置いたノクサを直接起動したときは、その横の dazezed.INI。\n";

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--") {
      if (i + 1 < arguments.size()) return {TCommandAction::kStart, arguments[i + 1]};
      // A trailing "--" gives the default result, kStart with no file.
      return {};
    }
    // A lone "-" fails the size test and is taken as a file name, as is an empty word.
    if (word.size() > 1 && word[0] == '-') return OptionAction(word);
    return {TCommandAction::kStart, word};
  }
  return {};
}

bool MessagesAreJapanese(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    // The first non-empty variable decides, even against a later one: LC_ALL=C with
    // LANG=ja_JP.UTF-8 gives false.
    if (value && *value) return std::string_view(value).starts_with("ja");
  }
  return false;
}

std::string ProgramUsage(bool japanese) {
  return std::string(japanese ? kJapaneseUsage : kEnglishUsage);
}
