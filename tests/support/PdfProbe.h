#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

// Reads a PDF back with poppler's tools, independently of the code that wrote it.
namespace ley5127::report::testing {

struct PdfWord {
    QString text;
    QRectF box;  // points, from the page's top-left corner
};

struct PdfPage {
    QSizeF size;  // points
    QList<PdfWord> words;

    // The box around the first run of consecutive words that spells the phrase.
    std::optional<QRectF> find(const QString& phrase) const;
    bool contains(const QString& phrase) const { return find(phrase).has_value(); }
    QString text() const;
};

// pdftotext -bbox: every word of every page with its box.
QList<PdfPage> readPdfText(const QString& pdfPath);
// pdftoppm: one page (from 1) as a picture.
QImage rasterizePdfPage(const QString& pdfPath, int page, int dotsPerInch);

}  // namespace ley5127::report::testing
