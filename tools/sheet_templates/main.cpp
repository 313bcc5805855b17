// Writes the score-sheet templates, .ods and .xlsx, into the folder named on
// the command line.
#include <iostream>
#include <string>

#include "tools/sheet_templates/ods_template.h"
#include "tools/sheet_templates/template_texts.h"
#include "tools/sheet_templates/xlsx_template.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sheet_templates FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  std::string error;
  if (!WriteOdsTemplate(folder + "/" + kTemplateOdsName, error) ||
      !WriteXlsxTemplate(folder + "/" + kTemplateXlsxName, error)) {
    std::cerr << "sheet_templates: " << error << '\n';
    return 1;
  }
  return 0;
}
