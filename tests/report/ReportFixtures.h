#pragma once

#include <QLocale>
#include <QRectF>
#include <QString>
#include <memory>

#include "report/TableData.h"

namespace ley5127::report::testing {

// The layouts of tests/report/layouts.
QString layoutPath(const QString& fileName);

// Regional settings fixed for the tests: grouping "," and decimal point ".".
QLocale testLocale();

// Rows for sheet.rpt: NLINEA 1..count, Concepto "Línea n", Fecha an ISO date, Total n * 10.25,
// except row 5 whose Total is null.
std::shared_ptr<TableData> sheetRows(int count);

// A box of a layout in points on the sheet, given the band's top on the sheet in twips.
QRectF sheetBoxPoints(int marginLeft, int bandTop, int left, int top, int width, int height);

// How far a word's box from pdftotext may lie from where the layout puts it.
inline constexpr double kTolerancePoints = 1.0;

}  // namespace ley5127::report::testing
