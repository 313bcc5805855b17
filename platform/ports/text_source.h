// CF_TEXT read from its start a part at a time, so that a reader that decides
// on the first lines of a long text never has the rest converted or copied.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win {

class TTextSource {
 public:
  virtual ~TTextSource() = default;
  // Appends the next part to `text`: at least `bytes` bytes unless the text
  // ends first; a part may run on to the end of its line.
  virtual void AppendPart(std::string& text, std::size_t bytes) = 0;
  virtual bool AtEnd() const = 0;
  // False only when the whole text, converted, holds no line after its first
  // that begins with a digit or a TAB; told before any part is taken.
  virtual bool MayHoldDigitLine() const { return true; }
};

// The parts of a text that lives elsewhere and outlives the source.
class TViewTextSource : public TTextSource {
 public:
  explicit TViewTextSource(std::string_view text) : text_(text) {}
  void AppendPart(std::string& text, std::size_t bytes) override;
  bool AtEnd() const override { return read_ == text_.size(); }
  bool MayHoldDigitLine() const override;

 private:
  std::string_view text_;
  std::size_t read_ = 0;
};

// The parts of a text the source holds itself.
class TOwnedTextSource : public TTextSource {
 public:
  explicit TOwnedTextSource(std::string text) : text_(std::move(text)), parts_(text_) {}
  TOwnedTextSource(const TOwnedTextSource&) = delete;
  TOwnedTextSource& operator=(const TOwnedTextSource&) = delete;
  void AppendPart(std::string& text, std::size_t bytes) override { parts_.AppendPart(text, bytes); }
  bool AtEnd() const override { return parts_.AtEnd(); }
  bool MayHoldDigitLine() const override { return parts_.MayHoldDigitLine(); }

 private:
  std::string text_;
  TViewTextSource parts_;
};

}  // namespace win
