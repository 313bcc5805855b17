/*
 * Finds the handler for a message by walking a window class's entries and then those of its base
 * tables. Tables refer to their base by pointer, so the base must outlive them.
 */
#include "platform/api/response_table.h"

namespace win {

TResponseEntry::TResponseEntry(unsigned message, int commandId, THandler handler)
    : message_(message), commandId_(commandId), handler_(std::move(handler)) {}

bool TResponseEntry::Matches(const TMessage& message) const {
  if (message.message != message_) return false;
  // A negative id matches any command. Otherwise only the low word counts: wParam 0x10065 matches
  // id 101.
  return commandId_ < 0 || static_cast<int>(message.wParam & 0xFFFF) == commandId_;
}

TResponseTable::TResponseTable(const TResponseTable* base,
                               std::initializer_list<TResponseEntry> entries)
    : base_(base), entries_(entries) {}

std::optional<LRESULT> TResponseTable::Dispatch(TWindow& window, const TMessage& message) const {
  for (const TResponseEntry& entry : entries_) {
    // The first match wins, so a derived table's entry hides the base's.
    if (entry.Matches(message)) return entry.Call(window, message);
  }
  // nullopt means no handler was found, which differs from a handler that returned 0.
  return base_ ? base_->Dispatch(window, message) : std::nullopt;
}

}  // namespace win
