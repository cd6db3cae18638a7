/*
 * Builds the rows of four related moratorium tables for the application window's tests. Detail
 * lines point to their presentation by NPRESEN and to their tax by code, and presentations point
 * to a locality by NCODLOC. Each presentation starts from shared default columns and overrides
 * just those that its case needs.
 */
#include "ApplicationTables.h"

#include "support/PresentationColumns.h"

namespace ley5127::application::testing {

namespace {

using ley5127::testing::DbfTable;
using ley5127::testing::presentationColumns;

// Equals the locality number that presentations carry by default, so their locality is found; 404
// overrides it with 99, which has no row.
constexpr int kLocalidad = 10;

// Retentions, payments on account and perceptions stay at 0, so a line owes its declared tax plus
// update and interest: the line of 101 comes to 600 + 100 + 50 = 750.
QVariantMap debtLine(int nPresen, int nLinea, const char* tax, double declared, double update = 0,
                     double interest = 0) {
    return {{"NPRESEN", nPresen},     {"NLINEA", nLinea},     {"CCODIMPUES", tax},
            {"NIMPUESDEC", declared}, {"NRETENDEC", 0.0},     {"NPAGCTADEC", 0.0},
            {"NPERCEPDEC", 0.0},      {"NACTUALPAR", update}, {"NINTRESPAR", interest}};
}

}  // namespace

QList<DbfTable> applicationTables() {
    // An invalid QVariant leaves a column without a value, which the cases keep apart from 0.0.
    const QVariant empty;
    return {
        {"t591Pres",
         {presentationColumns(101, "GARCÍA JUAN"),
          presentationColumns(
              202, "PÉREZ ANA",
              {{"NCODPAGO", 2}, {"NIMPCTASIN", 150.0}, {"NDEUDTOTAL", 300.0}, {"NANTICIPO", 30.0}}),
          presentationColumns(311, "CONTADO CUOTA VACÍA", {{"NIMPCTASIN", empty}}),
          presentationColumns(312, "CONTADO CUOTA CERO", {{"NIMPCTASIN", 0.0}}),
          presentationColumns(313, "CONTADO CUOTA NEGATIVA", {{"NIMPCTASIN", -5.0}}),
          presentationColumns(321, "FINANCIADO CUOTA VACÍA",
                              {{"NCODPAGO", 2}, {"NIMPCTASIN", empty}}),
          presentationColumns(322, "FINANCIADO CUOTA CERO", {{"NCODPAGO", 2}, {"NIMPCTASIN", 0.0}}),
          presentationColumns(323, "FINANCIADO CUOTA NEGATIVA",
                              {{"NCODPAGO", 2}, {"NIMPCTASIN", -5.0}}),
          presentationColumns(330, "SIN FORMA DE PAGO",
                              {{"NCODPAGO", empty}, {"NIMPCTASIN", empty}}),
          presentationColumns(404, "LOCALIDAD DESCONOCIDA", {{"NCODLOC", 99}}),
          presentationColumns(505, "SIN ANTICIPO", {{"NANTICIPO", empty}}),
          presentationColumns(606, "SIN CUIT", {{"NCUIT", empty}}),
          presentationColumns(707, "SIN LÍNEAS DE DEUDA")}},
        {"t591Loca",
         {{{"NCODLOC", kLocalidad},
           {"CNOMLOC", "CAPITAL"},
           {"CNOMPROV", "ORVANTO"},
           {"NCODPOST", 4000}}}},
        {"t591Trib",
         {{{"CCODTRIBU", "IIB"},
           {"CNOMTRIBU", "INGRESOS BRUTOS"},
           {"CTIPTRIBU", "1"},
           {"NLINEADISC", 1}},
          {{"CCODTRIBU", "SEL"}, {"CNOMTRIBU", "SELLOS"}, {"CTIPTRIBU", "1"}, {"NLINEADISC", 5}}}},
        {"t591Det",
         {debtLine(101, 1, "IIB", 600.0, 100.0, 50.0), debtLine(202, 1, "SEL", 300.0),
          debtLine(505, 1, "IIB", 750.0), debtLine(606, 1, "IIB", 750.0)}},
    };
}

}  // namespace ley5127::application::testing
