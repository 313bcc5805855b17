/*
 * Opens a zip archive held in memory through libzip and hands out its entries as streams that
 * inflate on demand. Limits apply in three stages: the entry count on opening, the directory's
 * sizes in OpenEntry, and the bytes really produced in Read. Streams refer back to their book for
 * the shared byte count, so the book must outlive them, and the caller's bytes must outlive the
 * book.
 */
#include "tools/spreadsheet_sheet/zip_book.h"

#include <zip.h>

#include "tools/spreadsheet_sheet/spreadsheet_limits.h"

namespace {

constexpr std::string_view kLocalHeader("PK\x03\x04", 4);
constexpr std::string_view kEmptyArchive("PK\x05\x06", 4);

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The message belongs to the error object, so it is copied before zip_error_fini releases it.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// What the directory says against the limits, before any byte is inflated;
// the stream counts the real bytes again, since the directory may lie.
std::optional<std::string> SizeRefusal(const zip_stat_t& stat, const std::string& name) {
  if (stat.encryption_method != ZIP_EM_NONE) {
    return "the file is password-protected (" + name + " is encrypted)";
  }
  // Shifting by 20 turns bytes into MiB for the message: 67108864 >> 20 is 64.
  if (stat.size > kMaxEntryBytes) {
    return name + " would inflate to more than " + std::to_string(kMaxEntryBytes >> 20) + " MiB";
  }
  // Dividing the size cannot overflow as multiplying comp_size could, and copes with a comp_size
  // of 0. The division rounds down: were the ratio limit 100, 1099 bytes from 10 would pass (10 >
  // 10 is false) and 1100 would be refused.
  if (stat.size > kRatioCheckedFrom && stat.size / kMaxCompressionRatio > stat.comp_size) {
    return name + " is compressed more than " + std::to_string(kMaxCompressionRatio) +
           " to 1, as only a zip bomb is";
  }
  return std::nullopt;
}

}  // namespace

// An archive without entries has no local header and begins with its end record, hence the second
// signature. Four matching bytes do not promise that Open succeeds.
bool LooksLikeZip(std::string_view bytes) {
  return bytes.starts_with(kLocalHeader) || bytes.starts_with(kEmptyArchive);
}

std::unique_ptr<TZipBook> TZipBook::Open(std::string_view bytes, std::string& error) {
  zip_error_t sourceError;
  zip_error_init(&sourceError);
  // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, and reads from it
  // as long as the archive is open.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &sourceError);
  if (!source) {
    error = std::string("the zip archive cannot be read: ") + zip_error_strerror(&sourceError);
    zip_error_fini(&sourceError);
    return nullptr;
  }
  zip_error_fini(&sourceError);
  int code = 0;
  zip_error_t openError;
  zip_error_init(&openError);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &openError);
  code = zip_error_code_zip(&openError);
  zip_error_fini(&openError);
  if (!archive) {
    // libzip takes over the source only when opening succeeds, so it is freed here and nowhere
    // else.
    zip_source_free(source);
    error = "the zip archive is broken: " + ZipErrorText(code);
    return nullptr;
  }
  // Wrapped before the count check, so that the early return closes the archive too. The private
  // constructor rules out make_unique.
  std::unique_ptr<TZipBook> book(new TZipBook(archive));
  if (zip_get_num_entries(archive, 0) > kMaxArchiveEntries) {
    error = "the zip archive holds more than " + std::to_string(kMaxArchiveEntries) + " entries";
    return nullptr;
  }
  return book;
}

TZipBook::~TZipBook() { zip_discard(archive_); }

bool TZipBook::Has(const std::string& name) const {
  return zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

std::unique_ptr<TZipEntryStream> TZipBook::OpenEntry(const std::string& name, std::string& error) {
  const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
  zip_stat_t stat;
  // The negative "not found" index must be caught before the cast to unsigned.
  if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
    error = "the archive has no entry " + name;
    return nullptr;
  }
  if (std::optional<std::string> refusal = SizeRefusal(stat, name)) {
    error = *refusal;
    return nullptr;
  }
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!file) {
    error = name + " cannot be read: " + zip_strerror(archive_);
    return nullptr;
  }
  // From here the stream owns the open file and closes it in its destructor.
  return std::make_unique<TZipEntryStream>(*this, file, name);
}

std::optional<std::string> TZipBook::SmallEntry(const std::string& name, std::size_t limit) {
  std::string error;
  std::unique_ptr<TZipEntryStream> entry = OpenEntry(name, error);
  if (!entry) return std::nullopt;
  // One read of at most `limit` bytes: a longer entry is cut, not refused. `limit` must fit an
  // int, and the reason for a failure is dropped.
  std::string bytes(limit, '\0');
  const int got = entry->Read(bytes.data(), static_cast<int>(limit));
  if (got < 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

TZipEntryStream::~TZipEntryStream() { zip_fclose(file_); }

int TZipEntryStream::Read(char* buffer, int size) {
  // A failure is final: every later call returns -1 with the first reason kept.
  if (!error_.empty()) return -1;
  const zip_int64_t got = zip_fread(file_, buffer, static_cast<zip_uint64_t>(size));
  if (got < 0) {
    error_ = name_ + " is broken: " + zip_file_strerror(file_);
    return -1;
  }
  read_ += static_cast<std::uint64_t>(got);
  // The book's count never goes down, so an entry opened and read twice counts twice. Both limits
  // are tested after the block is inflated: the overrun is at most one block, and exactly the
  // limit still passes.
  book_.bytesRead_ += static_cast<std::uint64_t>(got);
  if (read_ > kMaxEntryBytes) {
    error_ = name_ + " inflates to more than " + std::to_string(kMaxEntryBytes >> 20) + " MiB";
    return -1;
  }
  if (book_.bytesRead_ > kMaxTotalBytes) {
    error_ = "the archive's entries inflate to more than " + std::to_string(kMaxTotalBytes >> 20) +
             " MiB together";
    return -1;
  }
  return static_cast<int>(got);
}
