/*
 * Turns the `table-cell` the reader stands on into shown text. ReadOdsCellValue takes the value
 * from the attribute that fits the cell's type, then runs ParagraphText, which moves the reader on
 * to the cell's end and supplies the text for cells that have no typed value.
 */
#include "tools/spreadsheet_sheet/ods_cell_value.h"

#include <algorithm>
#include <charconv>

#include "tools/spreadsheet_sheet/general_number.h"

namespace {

// The text of the cell's paragraphs: spans and links as their text, text:s
// as its spaces, text:tab and text:line-break as the characters; whatever is
// not text markup (notes, drawings anchored in the cell) left out.
std::string ParagraphText(TXmlStream& xml) {
  std::string text;
  if (xml.IsEmptyElement()) return text;
  const int depth = xml.Depth();
  int paragraphs = 0;
  while (xml.Next() && !(xml.IsEnd() && xml.Depth() == depth)) {
    if (xml.IsStart() && xml.NamespaceUri() != kTextUri) {
      xml.SkipSubtree();  // a note, a drawing anchored in the cell
    } else if (xml.IsStart("p", kTextUri) || xml.IsStart("h", kTextUri)) {
      // The break goes before the second and later paragraphs, so "a" and "b" give "a\nb" with
      // nothing trailing.
      if (paragraphs++ > 0) text += '\n';
    } else if (xml.IsStart("s", kTextUri)) {
      int count = 1;
      if (auto c = xml.Attribute("c", kTextUri))
        std::from_chars(c->data(), c->data() + c->size(), count);
      // A missing or unreadable count stays 1; 0 gives one space and 5000 gives 1000.
      text.append(static_cast<std::size_t>(std::clamp(count, 1, 1000)), ' ');
    } else if (xml.IsStart("tab", kTextUri)) {
      text += '\t';
    } else if (xml.IsStart("line-break", kTextUri)) {
      text += '\n';
    } else if (xml.IsText() && xml.Depth() > depth + 1) {
      // Text directly under the cell, such as indentation between paragraphs, is not deep enough
      // and is dropped.
      text += xml.Value();
    }
  }
  return text;
}

std::optional<std::string> NumberAttribute(const TXmlStream& xml, const char* name,
                                           std::string& why) {
  const std::string stored = xml.Attribute(name, kOfficeUri).value_or("");
  std::optional<std::string> shown = std::string_view(name) == "date-value"
                                         ? DateAsSerialText(stored)
                                         : StoredNumberAsGeneral(stored);
  if (!shown) why = "the cell's value \"" + stored + "\" is no number";
  return shown;
}

}  // namespace

std::optional<std::string> ReadOdsCellValue(TXmlStream& xml, std::string& why) {
  const std::string type = xml.Attribute("value-type", kOfficeUri).value_or("");
  std::optional<std::string> value;
  if (type == "float" || type == "percentage" || type == "currency") {
    value = NumberAttribute(xml, "value", why);
  } else if (type == "date") {
    value = NumberAttribute(xml, "date-value", why);
  } else if (type == "boolean") {
    value = xml.Attribute("boolean-value", kOfficeUri).value_or("") == "true" ? "TRUE" : "FALSE";
  } else if (type == "time") {
    why = "the cell holds a time of day, which a score sheet cannot take as a score";
  } else if (type == "string") {
    value = xml.Attribute("string-value", kOfficeUri);
  }
  // Runs even when the value is known, because it moves the reader past the cell's content; the
  // attributes must be read before it.
  std::string text = ParagraphText(xml);
  // A filled `why` keeps a refused cell from falling back to its text, so `why` must be empty on
  // entry.
  if (!value && why.empty()) value = std::move(text);
  return value;
}
