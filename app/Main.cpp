#include "Main.h"

#include <QApplication>

#include "AbroBase.h"
#include "common/widgets/ProgramFont.h"

namespace ley5127::app {

bool Main(Programa& programa, const QString& programFolder) {
    QApplication::setFont(common::programFont());
    programa.BaseDatos = AbroBase(programFolder);
    if (!programa.BaseDatos) {
        return false;
    }
    programa.inicio = std::make_unique<FrmInicio>(*programa.BaseDatos);
    programa.inicio->show();
    return true;
}

}  // namespace ley5127::app
