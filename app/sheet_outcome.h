// What became of the score sheet the program read last, as the companion
// hears of it: taken (the graph shows it) or refused, with the import's status
// and, for a refused sheet, the title screen's message in UTF-8.
#pragma once

#include "core/noks_data.h"
#include "platform/api/single_instance.h"

win::TInstanceReply SheetOutcome(const TNoksData& data);
