// Text gathered from an element of a TXmlStream.
#pragma once

#include <string>
#include <string_view>

#include "tools/spreadsheet_sheet/xml_stream.h"

// All text inside the current start element, which is left at its end.
std::string ElementText(TXmlStream& xml);
// The text of the <t> elements inside the current element (an .xlsx string
// item or inline string), leaving out phonetic runs (<rPh>): the reading of
// Japanese names that Excel keeps beside them.
std::string StringItemText(TXmlStream& xml);
