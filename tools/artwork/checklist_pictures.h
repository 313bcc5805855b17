// The small pictures of the sheet checklist in the help: each shows one rule
// on a few cells, the cell it is about framed in red, with a caption below.
#pragma once

#include <QImage>

// "check_totals.png": a column of totals headed 無効.
QImage DrawTotalsColumnPicture();
// "check_class_rows.png": a class row whose cells stay empty, no 0 in them.
QImage DrawClassRowPicture();
// "check_names_after.png": numbers and names after the scores.
QImage DrawNamesAfterScoresPicture();
// "check_stacked.png": two classes stacked in one selection.
QImage DrawStackedClassesPicture();
// "check_end_row.png": 終了 under the last student.
QImage DrawEndRowPicture();
