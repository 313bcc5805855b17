// One XML entry of a spreadsheet file read node by node (libxml2's text
// reader) straight from the archive. No DTD is loaded, no entity is
// substituted, nothing is fetched from the network or the file system, and a
// document type declaration is refused outright: a spreadsheet's XML never
// has one, and only an attack (an external entity, an entity that expands a
// billion-fold) would.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/spreadsheet_sheet/zip_book.h"

struct _xmlTextReader;  // NOLINT(bugprone-reserved-identifier): libxml2's name

class TXmlStream {
 public:
  explicit TXmlStream(TZipEntryStream& entry);
  ~TXmlStream();
  TXmlStream(const TXmlStream&) = delete;
  TXmlStream& operator=(const TXmlStream&) = delete;

  // The next node in document order; after SkipSubtree() the node after the
  // current element's end. False at the end of the document and on failure.
  bool Next();
  void SkipSubtree() { skip_ = true; }
  // Failure: a reason naming the entry, or empty after a clean end.
  const std::string& Error() const { return error_; }

  bool IsStart() const;  // an element's start (or an empty element)
  bool IsEnd() const;    // an element's end
  bool IsEmptyElement() const;
  bool IsText() const;  // text, CDATA or whitespace
  int Depth() const;
  std::string_view LocalName() const;
  std::string_view NamespaceUri() const;
  // Start element `localName` of namespace `uri` (any namespace when empty).
  bool IsStart(std::string_view localName, std::string_view uri = {}) const;
  std::string_view Value() const;
  // An attribute of the current element: unprefixed when `uri` is empty.
  std::optional<std::string> Attribute(const char* localName, const char* uri = nullptr) const;

 private:
  void Fail(const std::string& why);

  TZipEntryStream& entry_;
  _xmlTextReader* reader_ = nullptr;
  bool skip_ = false;
  int type_ = 0;             // the current node's type, asked for on every test
  std::string parserError_;  // the parser's first complaint
  std::string error_;
};
