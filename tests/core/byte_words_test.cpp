// Eight bytes at a time: the word-wide test marks exactly the bytes the row
// scan stops at, wherever they stand in the word and whatever stands beside
// them, and the first mark is the first such byte.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "core/byte_words.h"

namespace {

using case_names::PrintTo;

bool IsStop(unsigned char b) {
  return b >= 0x80 || b == '\t' || b == '\n' || (b >= '0' && b <= '9') || b == 'E' || b == 'e';
}

// Index of the first stop byte, 8 when there is none.
int FirstStop(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (IsStop(static_cast<unsigned char>(bytes[i]))) return static_cast<int>(i);
  }
  return 8;
}

struct TNeighbourCase {
  const char* name;
  char neighbour;  // every other byte of the word
};

class ScanStopsOfEveryByte : public testing::TestWithParam<TNeighbourCase> {};

TEST_P(ScanStopsOfEveryByte, MarkExactlyTheStopBytes) {
  for (int b = 0; b < 256; ++b) {
    for (std::size_t at = 0; at < byte_words::kWordBytes; ++at) {
      std::string bytes(byte_words::kWordBytes, GetParam().neighbour);
      bytes[at] = static_cast<char>(b);
      const std::uint64_t stops = byte_words::ScanStops(byte_words::LoadWord(bytes.data()));
      for (std::size_t i = 0; i < byte_words::kWordBytes; ++i) {
        const bool marked = (stops >> (8 * i + 7) & 1) != 0;
        EXPECT_EQ(marked, IsStop(static_cast<unsigned char>(bytes[i])))
            << "byte " << b << " at " << at << ", looking at " << i;
      }
      EXPECT_EQ(stops & ~byte_words::kHighBits, 0u) << "byte " << b << " at " << at;
      EXPECT_EQ(byte_words::FirstMarked(stops), FirstStop(bytes)) << "byte " << b << " at " << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, ScanStopsOfEveryByte,
    testing::Values(TNeighbourCase{"plain_letters", 'x'}, TNeighbourCase{"carriage_returns", '\r'},
                    TNeighbourCase{"highest_plain_byte", '\x7F'}, TNeighbourCase{"nul_bytes", '\0'},
                    TNeighbourCase{"lead_bytes", '\x81'}, TNeighbourCase{"highest_bytes", '\xFF'}),
    case_names::ByName());

TEST(ByteWords, TheFirstByteOfTheTextIsTheLowestOfTheWord) {
  const std::uint64_t word = byte_words::LoadWord("abcdefgh");
  EXPECT_EQ(word & 0xFF, static_cast<std::uint64_t>('a'));
  EXPECT_EQ(word >> 56, static_cast<std::uint64_t>('h'));
}

TEST(ByteWords, NoMarkMeansTheWholeWordIsPassed) {
  EXPECT_EQ(byte_words::FirstMarked(byte_words::ScanStops(byte_words::LoadWord("abcdfgh "))), 8);
}

}  // namespace
