// Small spreadsheet files made in memory for the tests: a zip archive of
// given entries, and the fewest parts an .xlsx or .ods file needs around the
// XML a test gives.
#pragma once

#include <string>
#include <utility>
#include <vector>

using TZipEntries = std::vector<std::pair<std::string, std::string>>;

// The archive's bytes; each entry deflated, or stored when `stored`.
std::string ZipOf(const TZipEntries& entries, bool stored = false);

// A workbook whose sheets hold the given <sheetData> contents (and anything
// after it, such as <mergeCells>), named as given; `sharedStrings` is the
// <si> items of xl/sharedStrings.xml, left out when empty.
std::string XlsxOf(const std::vector<std::pair<std::string, std::string>>& sheets,
                   const std::string& sharedStrings = "");
// The workbook entries XlsxOf zips, to change one before zipping.
TZipEntries XlsxEntries(const std::vector<std::pair<std::string, std::string>>& sheets,
                        const std::string& sharedStrings = "");

// A spreadsheet whose tables hold the given rows' XML, named as given.
std::string OdsOf(const std::vector<std::pair<std::string, std::string>>& tables);
TZipEntries OdsEntries(const std::vector<std::pair<std::string, std::string>>& tables);
