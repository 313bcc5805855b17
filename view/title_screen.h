// The title screen: the picture, the notice line, the greeting and the
// version, drawn while no score sheet is loaded.
#pragma once

#include <string>
#include <string_view>

#include "platform/api/dc.h"

inline constexpr int kTitlePictureWidth = 551;
inline constexpr int kTitlePictureHeight = 338;
inline constexpr std::string_view kTitlePicture = "IDB_BITMAP_1";

// "3.11a" of "… Version 3.11a": the text eight characters after the first "Ver".
std::string VersionPart(std::string_view programTitle);

// Draws the title screen into `dc`, whose background mode is transparent.
// All texts are CP932.
void PaintTitleScreen(win::TDC& dc, const win::TRect& client, std::string_view userName,
                      std::string_view noticeLine, std::string_view programTitle);
