/*
 * Pulls one archive entry through libxml2's text reader a node at a time: Next() moves the reader,
 * which calls ReadEntry whenever it needs more inflated bytes, and the accessors describe the node
 * it stopped on. Read errors of the entry and complaints of the parser both end up in error_. Once
 * that is set Next() stays false, so a caller loops until false and then asks Error() whether the
 * document really ended.
 */
#include "tools/spreadsheet_sheet/xml_stream.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <mutex>

namespace {

// NONET: no network. Without NOENT, DTDLOAD and DTDATTR no entity is
// substituted and no external subset is read; the loader below answers
// every request for an outside resource with nothing.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

xmlParserInputPtr NoExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The parser's complaints go into the failure's reason, never to standard
// error; some (an encoding error) come through the generic handler.
void Silent(void*, const char*, ...) {}

// call_once runs this for the first stream only; another thread arriving meanwhile waits until the
// set-up is done.
void SetUpLibxml() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(NoExternalEntity);
    xmlSetGenericErrorFunc(nullptr, Silent);
  });
}

// The count, 0 at the end and -1 on failure mean the same to libxml2 as to Read, so the result
// passes through unchanged.
int ReadEntry(void* context, char* buffer, int size) {
  return static_cast<TZipEntryStream*>(context)->Read(buffer, size);
}

// The entry belongs to whoever built the stream, so freeing the reader must not close it.
int CloseNothing(void*) { return 0; }

// The parser's first complaint, kept for the failure's reason.
void KeepError(void* stream, xmlErrorPtr error) {
  auto* reason = static_cast<std::string*>(stream);
  // Later errors are often mere consequences of the first, so a reason already held stays.
  if (!reason->empty() || !error || !error->message) return;
  *reason = error->message;
  while (!reason->empty() && reason->back() == '\n') reason->pop_back();
  *reason += " (line " + std::to_string(error->line) + ")";
}

// libxml2 gives null where a node has no such string, and a string_view must not be built from
// null. The view points into the reader's memory: copy it before the next Next().
std::string_view View(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

}  // namespace

TXmlStream::TXmlStream(TZipEntryStream& entry) : entry_(entry) {
  SetUpLibxml();
  reader_ = xmlReaderForIO(ReadEntry, CloseNothing, &entry_, nullptr, nullptr, kParseOptions);
  if (!reader_) {
    error_ = entry_.Name() + " cannot be read as XML";
    return;
  }
  // The reader now holds the address of parserError_, and of entry_'s object since its creation:
  // this object must stay where it is, and the entry must outlive it.
  xmlTextReaderSetStructuredErrorHandler(reader_, KeepError, &parserError_);
}

TXmlStream::~TXmlStream() {
  if (reader_) xmlFreeTextReader(reader_);
}

void TXmlStream::Fail(const std::string& why) {
  if (error_.empty()) error_ = entry_.Name() + " is broken: " + why;
}

bool TXmlStream::Next() {
  if (!reader_ || !error_.empty()) return false;
  // SkipSubtree() only sets a flag, used up here. Standing on <a> in <a><b/></a><c/>, a plain read
  // gives <b/>, a skip gives <c/>.
  const int step = skip_ ? xmlTextReaderNext(reader_) : xmlTextReaderRead(reader_);
  skip_ = false;
  // Type 0 after the end or a failure makes IsStart, IsEnd and IsText all false.
  type_ = step == 1 ? xmlTextReaderNodeType(reader_) : 0;
  if (type_ == XML_READER_TYPE_DOCUMENT_TYPE) {
    Fail("it holds a document type declaration, which no spreadsheet writes");
    return false;
  }
  if (step == 1) return true;
  // A step of 0 is the clean end and leaves error_ empty. The entry's own reason goes first, as a
  // failed read also stops the parser.
  if (step < 0) {
    if (!entry_.Error().empty()) {
      error_ = entry_.Error();
    } else {
      Fail(parserError_.empty() ? "not well-formed XML" : parserError_);
    }
  }
  return false;
}

bool TXmlStream::IsStart() const { return type_ == XML_READER_TYPE_ELEMENT; }

bool TXmlStream::IsEnd() const { return type_ == XML_READER_TYPE_END_ELEMENT; }

bool TXmlStream::IsEmptyElement() const { return xmlTextReaderIsEmptyElement(reader_) == 1; }

bool TXmlStream::IsText() const {
  switch (type_) {
    case XML_READER_TYPE_TEXT:
    case XML_READER_TYPE_CDATA:
    case XML_READER_TYPE_WHITESPACE:
    case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
      return true;
    default:
      return false;
  }
}

int TXmlStream::Depth() const { return xmlTextReaderDepth(reader_); }

std::string_view TXmlStream::LocalName() const {
  return View(xmlTextReaderConstLocalName(reader_));
}

std::string_view TXmlStream::NamespaceUri() const {
  return View(xmlTextReaderConstNamespaceUri(reader_));
}

// The local name carries no prefix: with no uri, "t" matches both <t> and <x:t>.
bool TXmlStream::IsStart(std::string_view localName, std::string_view uri) const {
  return IsStart() && LocalName() == localName && (uri.empty() || NamespaceUri() == uri);
}

std::string_view TXmlStream::Value() const { return View(xmlTextReaderConstValue(reader_)); }

std::optional<std::string> TXmlStream::Attribute(const char* localName, const char* uri) const {
  const auto* name = reinterpret_cast<const xmlChar*>(localName);
  xmlChar* value =
      uri ? xmlTextReaderGetAttributeNs(reader_, name, reinterpret_cast<const xmlChar*>(uri))
          : xmlTextReaderGetAttribute(reader_, name);
  // Absent gives nullopt, while a="" gives an empty string. libxml2 returns an allocated copy,
  // which has to be released with xmlFree.
  if (!value) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}
