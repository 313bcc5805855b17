// A spreadsheet file's zip archive, opened from memory, its entries found by
// name and inflated in blocks. Entry names only ever name entries: nothing is
// written to or read from the file system by them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;
struct zip_file;

// Whether `bytes` begin as a zip archive does.
bool LooksLikeZip(std::string_view bytes);

class TZipEntryStream;

class TZipBook {
 public:
  // nullopt-like: a null pointer on failure, with `error` set.
  static std::unique_ptr<TZipBook> Open(std::string_view bytes, std::string& error);
  ~TZipBook();
  TZipBook(const TZipBook&) = delete;
  TZipBook& operator=(const TZipBook&) = delete;

  bool Has(const std::string& name) const;
  // The entry inflated in blocks, within the size limits; null with `error`
  // set when it is missing, encrypted or too large.
  std::unique_ptr<TZipEntryStream> OpenEntry(const std::string& name, std::string& error);
  // A small entry whole (such as "mimetype"); nullopt when missing or broken.
  std::optional<std::string> SmallEntry(const std::string& name, std::size_t limit);

 private:
  explicit TZipBook(zip* archive) : archive_(archive) {}
  friend class TZipEntryStream;

  zip* archive_;
  std::uint64_t bytesRead_ = 0;  // inflated so far, all entries together
};

class TZipEntryStream {
 public:
  TZipEntryStream(TZipBook& book, zip_file* file, std::string name)
      : book_(book), file_(file), name_(std::move(name)) {}
  ~TZipEntryStream();
  TZipEntryStream(const TZipEntryStream&) = delete;
  TZipEntryStream& operator=(const TZipEntryStream&) = delete;

  // Up to `size` bytes into `buffer`: the count, 0 at the end, -1 on failure
  // (Error() says why).
  int Read(char* buffer, int size);
  const std::string& Error() const { return error_; }
  const std::string& Name() const { return name_; }

 private:
  TZipBook& book_;
  zip_file* file_;
  std::string name_;
  std::uint64_t read_ = 0;
  std::string error_;
};
