// The support page beside the program: its three GIF images, which our own
// encoder writes, and the page that shows them.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <string>

#include "../support/case_names.h"
#include "resource_files.h"
#include "tools/artwork/gif_file.h"

namespace {

using case_names::PrintTo;

struct TImageCase {
  const char* file;
  int width, height;
};

const TImageCase kImages[] = {
    {"support/orbel.gif", 88, 24},
    {"support/software.gif", 320, 72},
    {"support/mark.gif", 20, 20},
};

class SupportImage : public testing::TestWithParam<TImageCase> {};

TEST_P(SupportImage, IsAGifOfItsSizeOnThePagesWhite) {
  const TImageCase& c = GetParam();
  QFile file(QString::fromStdString(ResourcePath(c.file)));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("GIF89a"));
  // Naming the format makes Qt read the bytes as GIF rather than probe for a type.
  const QImage image = QImage::fromData(bytes, "GIF");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(c.width, c.height));
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Page, SupportImage, testing::ValuesIn(kImages), case_names::ByFile());

TEST(SupportPage, ShowsExactlyItsThreeImages) {
  QFile page(QString::fromStdString(ResourcePath("support/dazezed.html")));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(page.readAll());
  // A set, so the order of the images and repeated uses of one do not matter, but a missing or
  // extra name fails.
  QSet<QString> sources;
  // Matches only tags whose src comes directly after img and stands in double quotes; the capture
  // is the text between the quotes.
  const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
  for (auto match = image.globalMatch(html); match.hasNext();)
    sources.insert(match.next().captured(1));
  EXPECT_EQ(sources, (QSet<QString>{"orbel.gif", "software.gif", "mark.gif"}));
  EXPECT_TRUE(html.contains(QStringLiteral("mailto:support@dazezed.example")));
  EXPECT_TRUE(html.contains(QStringLiteral("https://dazezed.example/")));
}

// Enough pixels of many colours to fill the LZW dictionary several times.
TEST(GifEncoder, ANoisyImageReadsBackPixelForPixel) {
  QImage indexed(211, 157, QImage::Format_Indexed8);
  QList<QRgb> palette;
  // Red equals the index, so all 256 entries differ and a wrong index shows up as a wrong colour.
  for (int i = 0; i < 256; ++i) palette.append(qRgb(i, 255 - i, (i * 7) % 256));
  indexed.setColorTable(palette);
  QRandomGenerator random(20261218);
  for (int y = 0; y < indexed.height(); ++y) {
    // Rows are padded to four bytes, here 211 to 212, so each one is fetched by scanLine instead
    // of computed from the width.
    uchar* row = indexed.scanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      // Runs and noise, so that both short and long codes occur.
      row[x] = static_cast<uchar>(y % 3 == 0 ? x / 16 : random.bounded(256));
    }
  }
  const QImage readBack = QImage::fromData(EncodeGif(indexed), "GIF");
  ASSERT_FALSE(readBack.isNull());
  // Converting both to RGB32 compares colours, whatever order the reader gives its colour table.
  EXPECT_EQ(readBack.convertToFormat(QImage::Format_RGB32),
            indexed.convertToFormat(QImage::Format_RGB32));
}

TEST(GifEncoder, ThePaletteKeepsAnImageOfFewColoursExactly) {
  QImage image(30, 10, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 255));
  image.setPixel(3, 4, qRgb(10, 20, 30));
  const QImage indexed = ToGifPalette(image);
  EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
  EXPECT_EQ(indexed.convertToFormat(QImage::Format_RGB32), image);
}

}  // namespace
