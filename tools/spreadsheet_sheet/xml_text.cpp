/*
 * Gathers text by walking from a start element to the end at the same depth, so a nested element
 * of the same name cannot stop it early.
 */
#include "tools/spreadsheet_sheet/xml_text.h"

std::string ElementText(TXmlStream& xml) {
  std::string text;
  // An empty element has no end node; the loop would run on into what follows.
  if (xml.IsEmptyElement()) return text;
  const int depth = xml.Depth();
  while (xml.Next() && !(xml.IsEnd() && xml.Depth() == depth)) {
    if (xml.IsText()) text += xml.Value();
  }
  return text;
}

std::string StringItemText(TXmlStream& xml) {
  std::string text;
  if (xml.IsEmptyElement()) return text;
  const int depth = xml.Depth();
  while (xml.Next() && !(xml.IsEnd() && xml.Depth() == depth)) {
    if (xml.IsStart("rPh")) {
      xml.SkipSubtree();
    } else if (xml.IsStart("t")) {
      text += ElementText(xml);
    }
  }
  return text;
}
