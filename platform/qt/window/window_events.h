// The layer's own events: a posted window message and the queued paint.
#pragma once

#include <QEvent>

#include "platform/api/messages.h"

namespace win {

QEvent::Type MessageEventType();
QEvent::Type PaintEventType();

class TMessageEvent : public QEvent {
 public:
  explicit TMessageEvent(const TMessage& message) : QEvent(MessageEventType()), message_(message) {}
  const TMessage& Message() const { return message_; }

 private:
  TMessage message_;
};

}  // namespace win
