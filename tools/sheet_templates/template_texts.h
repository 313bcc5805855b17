// Names in both template files.
#pragma once

// Title and sheet name go into both files; the file names follow the folder.
inline constexpr const char* kTemplateTitle = "成績表テンプレート";
inline constexpr const char* kTemplateSheetName = "成績表";
inline constexpr const char* kTemplateOdsName = "成績表テンプレート.ods";
inline constexpr const char* kTemplateXlsxName = "成績表テンプレート.xlsx";
