#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace ley5127::data {
class QueryRows;
class Recordset;
}  // namespace ley5127::data

namespace ley5127::moratorium {

// The address columns of a presentation row.
struct Domicilio {
    QVariant cNomCalle;
    QVariant nNroDom;
    QVariant cPisoDom;
    QVariant cDeptoDom;
    QVariant cBarrioDom;
    QVariant nCodLoc;
    QVariant cNomLoc;
    QVariant cNomProv;
    QVariant nCodPost;

    // Reads the nine columns (names matched without regard to case) from the current row, or
    // from row `row` of rows.
    static Domicilio fromRecordset(const data::Recordset& row);
    static Domicilio fromQueryRows(const data::QueryRows& rows, int row);
};

// The presentation's address on one line with its fixed separators, for example
// "SAN MARTIN 1234 - 2 B CENTRO - Localidad : 5 - CAPITAL - Provincia :ORVANTO C.P. 4700".
// The application form, the determination sheet and the coupon print it. An empty column adds
// nothing, and every separator stays; a number column holding text that is no number throws
// common::RuntimeError::typeMismatch().
QString ArmoDomicilio(const Domicilio& domicilio, const QLocale& locale = QLocale());

}  // namespace ley5127::moratorium
