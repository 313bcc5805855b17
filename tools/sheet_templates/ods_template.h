// The template as an OpenDocument spreadsheet: its XML written here, zipped
// with libzip ("mimetype" first and stored, as the format asks).
#pragma once

#include <string>

// False, with `error` set, when the file cannot be written.
bool WriteOdsTemplate(const std::string& path, std::string& error);
