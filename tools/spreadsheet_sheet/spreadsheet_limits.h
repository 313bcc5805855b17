// How much of a spreadsheet file is read at most. A score sheet is a few
// kilobytes; these bounds keep a crafted file (a zip bomb, a cell repeated a
// million times) from taking the machine's memory or time.
#pragma once

#include <cstdint>

// The most bytes one archive entry may inflate to, and all entries read
// from one file together.
inline constexpr std::uint64_t kMaxEntryBytes = std::uint64_t{64} << 20;
inline constexpr std::uint64_t kMaxTotalBytes = std::uint64_t{128} << 20;
// Uncompressed to compressed size, checked for entries above
// kRatioCheckedFrom: XML of repeated empty cells compresses far better than
// ordinary text, so small entries may exceed it honestly.
inline constexpr std::uint64_t kMaxCompressionRatio = 100;
inline constexpr std::uint64_t kRatioCheckedFrom = std::uint64_t{1} << 20;
// Entries in one archive's directory.
inline constexpr std::int64_t kMaxArchiveEntries = 10000;

// A worksheet's own bounds (XFD1048576); repeated columns and rows are cut
// there.
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxRows = 1048576;
// Non-empty cells kept from one sheet, repeats counted one by one.
inline constexpr std::int64_t kMaxStoredCells = 1000000;
// Cells of the sheet text (rows times columns of the range written out).
inline constexpr std::int64_t kMaxSheetCells = 4000000;
// Shared strings of one workbook.
inline constexpr std::int64_t kMaxSharedStrings = 1000000;
