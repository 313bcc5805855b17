/*
 * Paints the title screen: a page colour, a picture in the top left corner, and three texts over
 * them. The version text is cut out of the program title by VersionPart and put behind a fixed
 * prefix again.
 */
#include "title_screen.h"

#include "view_texts.h"

namespace {

const win::TColor kPageColour{255, 255, 210};
const win::TColor kNoticeColour{86, 86, 255};
const win::TColor kGreetingColour{255, 255, 0};
const win::TColor kVersionColour{255, 0, 255};

void DrawText(win::TDC& dc, int x, int y, std::string_view face, int height, win::TColor colour,
              std::string_view text) {
  win::TFont font(face, height);
  dc.SelectObject(font);
  dc.SetTextColor(colour);
  dc.TextOut(x, y, text);
  // Must run while font still exists, so that the device context does not keep a destroyed font.
  dc.RestoreFont();
}

}  // namespace

std::string VersionPart(std::string_view programTitle) {
  std::size_t ver = programTitle.find("Ver");
  if (ver == std::string_view::npos) return std::string();
  std::string_view rest = programTitle.substr(ver);
  const std::size_t skip = view_texts::kVersionPrefix.size();
  // A title that ends within the prefix length gives an empty string, and the test keeps substr
  // from throwing past the end.
  return std::string(rest.size() > skip ? rest.substr(skip) : std::string_view());
}

void PaintTitleScreen(win::TDC& dc, const win::TRect& client, std::string_view userName,
                      std::string_view noticeLine, std::string_view programTitle) {
  using namespace view_texts;
  win::TBitmap picture(kTitlePicture);
  win::TMemoryDC memory(dc);
  memory.SelectObject(picture);
  dc.FillRect(client, kPageColour);
  dc.BitBlt(0, 0, picture.Width(), picture.Height(), memory, 0, 0);
  // Half of 551 is 275, so the notice starts at 285 and the version at 330, whatever the client
  // width.
  const int half = kTitlePictureWidth / 2;
  DrawText(dc, half + 10, 215, kFaceGothicP, -17, kNoticeColour, noticeLine);
  std::string greeting =
      std::string(kGreetingBefore) + std::string(userName) + std::string(kGreetingAfter);
  DrawText(dc, 30, 30, kFaceMinchoP, -14, kGreetingColour, greeting);
  DrawText(dc, half + 55, 195, kFaceArial, -17, kVersionColour,
           std::string(kVersionPrefix) + VersionPart(programTitle));
}
