// The template as an .xlsx workbook, written with libxlsxwriter.
#pragma once

#include <string>

// False, with `error` set, when the file cannot be written.
bool WriteXlsxTemplate(const std::string& path, std::string& error);
