#include "LegalClause.h"

namespace ley5127::application::reports {

FieldValues legalClause() {
    // The doubled blanks belong to the texts.
    return {
        {QStringLiteral("lblLeyenda1"),
         QStringLiteral("A los fines del presente Plan de Facilidades de pago, declaro conocer y "
                        "acepto la totalidad de las prescripciones legales")},
        {QStringLiteral("lblLeyenda2"),
         QStringLiteral("establecida en la Ley Nº5127 y resoluciones generales dictadas al efecto "
                        "a las cuales me someto incondicionalmente en")},
        {QStringLiteral("lblLeyenda3"),
         QStringLiteral("las instancias judiciales  y a la  competencia de los Tribunales  "
                        "Ordinarios de la ciudad de  Calvira (Prov. Orvanto),")},
        {QStringLiteral("lblLeyenda4"),
         QStringLiteral("renunciando al fuero Federal y todo otro  fuero de excepción que pudiera "
                        "corresponder.")},
    };
}

}  // namespace ley5127::application::reports
