#pragma once

#include <gtest/gtest.h>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QRectF>
#include <QString>
#include <memory>

#include "application/core/ApplicationForm.h"
#include "application/core/DeterminationSheet.h"
#include "support/PdfProbe.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace ley5127::report {
class ReportDocument;
}

// Presentations written by python3-dbf for the two reports, and what the tests read back.
namespace ley5127::application::testing {

using report::testing::PdfPage;

// Cash plan: full address, office 5, type 1; 2,000,000.00 on lines 1, 2, 9 and 10, paid in one
// sum.
inline constexpr int kCashPlan = 101;
// Financed plan: address without floor, flat or neighbourhood, no office, type 2; 3,000.00 on
// lines 1, 5 and 11, 300.00 down.
inline constexpr int kFinancedPlan = 202;
// Sheet: type 2, office 5; debt lines 7, 2, 5 (overpaid) and 6 listed, lines 3 and 4 left out.
inline constexpr int kSheetEdgeCases = 401;
// Office-like data: a 40-character name, a 12-character file number, no tax number, office or
// presentation date; 500.00 of "iib" (stored in lower case) and 250.00 of "IIB" on line 1.
inline constexpr int kAwkwardData = 601;
inline constexpr const char* kLongName = "COOPERATIVA AGRÍCOLA D'ONOFRIO LIMITADA.";
inline constexpr const char* kLongFileNumber = "EXP-00123/01";
// A sheet of three pages.
inline constexpr int kLongSheet = 500;
inline constexpr int kLongSheetLines = 60;

// A scratch program folder with the moratorium tables linked and their location remembered, so
// that the application window opens without a message.
class LinkedProgram {
  public:
    LinkedProgram();
    data::Database& db() { return program_.db(); }
    const QString& dataFolder() const { return dataFolder_; }

  private:
    ley5127::testing::TestDatabase program_;
    QString dataFolder_;
};

// What each print command reads for a presentation of the fixture before it shows its report.
core::ApplicationForm applicationForm(data::Database& db, int nPresen);
core::DeterminationSheet determinationSheet(data::Database& db, int nPresen);

QLocale spanishArgentina();
QLocale englishUnitedStates();

// The document written as PDF and read back by poppler.
QList<PdfPage> pdfPages(const report::ReportDocument& document);

// A control's box in points on the page, given the left margin and the top of its band on the
// page in twips.
QRectF pagePoints(int marginLeft, int bandTop, const QRect& twips);

// Whether the page shows text, as a run of words, at the place a control with that box and
// alignment puts it (within a point).
::testing::AssertionResult showsAt(const PdfPage& page, const QString& text, const QRectF& box,
                                   Qt::Alignment alignment);
// The words whose tops lie from top to lastTop (within a point), left to right, joined by
// blanks: the texts of one printed line whose controls' tops differ a little.
QString lineTextAt(const PdfPage& page, double top, double lastTop);
inline QString lineTextAt(const PdfPage& page, double top) {
    return lineTextAt(page, top, top);
}

}  // namespace ley5127::application::testing
