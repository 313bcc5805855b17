// The XML parts of the template's .ods file.
#pragma once

#include <string>

std::string OdsTemplateContent();
std::string OdsTemplateManifest();
std::string OdsTemplateStyles();
std::string OdsTemplateMeta();

inline constexpr const char* kOdsMimeType = "application/vnd.oasis.opendocument.spreadsheet";
