// A grade record on an in-memory clipboard with scripted message boxes, and
// small builders of score sheets.
#pragma once

#include <string>
#include <vector>

#include "core/noks_data.h"
#include "platform/files/disk_file_writer.h"
#include "platform/ports/memory_clipboard.h"
#include "scripted_message_box.h"

struct TRecordFixture {
  win::TMemoryClipboard clipboard;
  TScriptedMessageBox messages;
  win::TDiskFileWriter files;
  TNoksData data{clipboard, messages, files};

  explicit TRecordFixture(int levels = 10) {
    SetDefaultLevelSet(data);
    data.levelCount = levels;
  }
  // Puts CP932 text on the clipboard and imports it.
  void Import(const std::string& cp932) {
    clipboard.Put(cp932);
    data.ImportScoreSheet();
  }
};

// A one-test-column sheet ("点", full mark `fullMark`) with one student row per total.
std::string SingleTestSheet(int fullMark, const std::vector<double>& totals);
