#include "Main.h"

#include <QApplication>

#include "AbroBase.h"
#include "StateFolderCheck.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ProgramFont.h"

namespace ley5127::app {

bool Main(Programa& programa, const QString& programFolder) {
    QApplication::setFont(widgets::programFont());
    if (const QString problem = stateFolderProblem(programFolder); !problem.isEmpty()) {
        widgets::showPlainMessage(nullptr, problem);
        return false;
    }
    programa.BaseDatos = AbroBase(programFolder);
    if (!programa.BaseDatos) {
        return false;
    }
    programa.inicio = std::make_unique<FrmInicio>(*programa.BaseDatos);
    programa.inicio->show();
    return true;
}

}  // namespace ley5127::app
