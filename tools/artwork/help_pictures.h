// The pictures of the help pages, each a spreadsheet as the teacher sees it.
#pragma once

#include <QImage>

// "sheet_layout.png": a score sheet with the kind of every row beside it.
QImage DrawSheetLayoutPicture();

// "paste_back.png": the result pasted beside the sheet, with the paste cell
// and the columns the result takes.
QImage DrawPasteBackPicture();

// "import_error.png": a score above its column's full mark, marked, with
// the message it gives.
QImage DrawImportErrorPicture();
