/*
 * Fetches the CLIPBOARD text over a private xcb connection that lives for one call. ReadXClipboard
 * opens it and ReadFrom runs the exchange: it interns the atoms, asks the owner for its target
 * list, picks the earliest entry of kTextTargets found there and, if the text is wanted, converts
 * to that target and recodes the bytes to UTF-8. A step that fails ends the read with an outcome
 * and no text. XClipboardHasOwner goes another way and asks the display alone, through Qt's
 * connection.
 */
#include "x_clipboard_read.h"

#include <QGuiApplication>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace win {
namespace {

using TOutcome = TXClipboardRead::TOutcome;

// The text targets in the order Qt's own clipboard prefers them: typed UTF-8
// bytes first, as spreadsheets offer them, then the X string types.
enum class TEncoding { kUtf8, kLatin1, kByType };
struct TTextTarget {
  const char* name;
  TEncoding encoding;
};
constexpr std::array<TTextTarget, 5> kTextTargets{{
    {"text/plain;charset=utf-8", TEncoding::kUtf8},
    {"UTF8_STRING", TEncoding::kUtf8},
    {"STRING", TEncoding::kLatin1},
    {"TEXT", TEncoding::kByType},
    {"text/plain", TEncoding::kUtf8},
}};

// xcb_connect returns a connection object even when connecting failed, and that one has to be
// released with xcb_disconnect as well.
struct TConnectionClose {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

struct TAtoms {
  xcb_atom_t clipboard = XCB_ATOM_NONE;
  xcb_atom_t targets = XCB_ATOM_NONE;
  xcb_atom_t utf8String = XCB_ATOM_NONE;
  // Runs parallel to kTextTargets: text[i] is the atom for kTextTargets[i].name, so an index found
  // in one holds for the other.
  std::array<xcb_atom_t, kTextTargets.size()> text{};
};

TAtoms InternAtoms(xcb_connection_t* connection) {
  TAtoms atoms;
  atoms.clipboard = InternAtom(connection, "CLIPBOARD");
  atoms.targets = InternAtom(connection, "TARGETS");
  atoms.utf8String = InternAtom(connection, "UTF8_STRING");
  for (std::size_t i = 0; i < kTextTargets.size(); ++i) {
    atoms.text[i] = InternAtom(connection, kTextTargets[i].name);
  }
  return atoms;
}

// The index in kTextTargets of the best text target offered; size() for none.
std::size_t BestTextTarget(const TAtoms& atoms, const std::string& targetList) {
  // The division drops an incomplete last atom: 10 bytes give 2 atoms, and only 8 bytes are
  // copied.
  std::vector<xcb_atom_t> offered(targetList.size() / sizeof(xcb_atom_t));
  targetList.copy(reinterpret_cast<char*>(offered.data()), offered.size() * sizeof(xcb_atom_t));
  // The outer loop follows the preference order, so the owner's order does not matter: STRING
  // listed before UTF8_STRING still gives 1, not 2.
  for (std::size_t i = 0; i < atoms.text.size(); ++i) {
    for (xcb_atom_t atom : offered) {
      if (atom == atoms.text[i] && atom != XCB_ATOM_NONE) return i;
    }
  }
  return atoms.text.size();
}

// As Qt decodes them: a trailing NUL dropped, invalid UTF-8 replaced; valid
// UTF-8 without a byte order mark is taken as it is, without a UTF-16 copy.
QByteArray ToUtf8(std::string bytes, bool latin1) {
  if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  QByteArray raw = QByteArray::fromStdString(bytes);
  std::string().swap(bytes);
  if (latin1) return QString::fromLatin1(raw).toUtf8();
  // QString::fromUtf8 drops the byte order mark and replaces invalid sequences, so both cases
  // leave here as plain valid UTF-8.
  if (raw.startsWith("\xEF\xBB\xBF") || !raw.isValidUtf8()) return QString::fromUtf8(raw).toUtf8();
  return raw;
}

TXClipboardRead Ended(TOutcome outcome) {
  TXClipboardRead read;
  read.outcome = outcome;
  return read;
}

// A refusal counts as no text because the X server itself answers with one when the selection has
// no owner.
TOutcome FailureOf(TSelectionData::TOutcome outcome) {
  return outcome == TSelectionData::TOutcome::kRefused ? TOutcome::kNoText : TOutcome::kFailed;
}

TXClipboardRead ReadFrom(xcb_connection_t* connection, bool withText, TSelectionLimits limits) {
  const TAtoms atoms = InternAtoms(connection);
  // An xcb connection error is permanent, so this one check covers all the requests made for the
  // atoms.
  if (xcb_connection_has_error(connection)) return {};
  TSelectionTransfer transfer(connection, limits);
  TSelectionData targets = transfer.Convert(atoms.clipboard, atoms.targets);
  if (targets.outcome != TSelectionData::TOutcome::kData) return Ended(FailureOf(targets.outcome));
  const std::size_t best = BestTextTarget(atoms, targets.bytes);
  if (best == kTextTargets.size()) return Ended(TOutcome::kNoText);
  if (!withText) return Ended(TOutcome::kText);
  TSelectionData text = transfer.Convert(atoms.clipboard, atoms.text[best]);
  if (text.outcome != TSelectionData::TOutcome::kData) return Ended(FailureOf(text.outcome));
  const TEncoding encoding = kTextTargets[best].encoding;
  // With TEXT the owner chooses the encoding, so the type of its answer decides: UTF8_STRING is
  // decoded as UTF-8, another type such as STRING as Latin-1.
  const bool latin1 = encoding == TEncoding::kLatin1 ||
                      (encoding == TEncoding::kByType && text.type != atoms.utf8String);
  return {TOutcome::kText, ToUtf8(std::move(text.bytes), latin1)};
}

}  // namespace

TXClipboardRead ReadXClipboard(bool withText, TSelectionLimits limits) {
  // The display Qt's xcb platform uses: DISPLAY, as the program is started.
  std::unique_ptr<xcb_connection_t, TConnectionClose> connection(xcb_connect(nullptr, nullptr));
  if (xcb_connection_has_error(connection.get())) return {};
  return ReadFrom(connection.get(), withText, limits);
}

bool XClipboardHasOwner() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  return SelectionOwner(connection, InternAtom(connection, "CLIPBOARD")) != XCB_WINDOW_NONE;
}

}  // namespace win
