#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "moratorium/LocationService.h"
#include "reads/view/WindowReads.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ley5127::data {
class Database;
}

namespace ley5127::widgets {
class MessageBoxes;
}

namespace ley5127::location {

// The strip along the top of both print windows that names the moratorium system's folder and
// links its six tables: the remembered folder in an editable box, "..." to pick one and
// "Vincular" to link again. The definitions live in the local database, so a link made in one
// window serves the other and later runs. The folder is checked and linked on the reads' thread:
// a file server slow or out of reach never freezes the window, the strip alone is disabled
// meanwhile and what the link came to is said when it ends.
class SystemLocationArea : public QWidget {
    Q_OBJECT

  public:
    static inline const QString kInvalidLocationText = QStringLiteral(
        "La Ruta Especificada NO ES CORRECTA, Ingrese y haga click en el Botón VINCULAR");

    // Its messages are shown over window, the print window it lies in.
    SystemLocationArea(data::Database& baseDatos, reads::BackgroundReads& reads,
                       const widgets::MessageBoxes& messages, QWidget& window);

    // The location start-up of a print window: reads (or first creates) the remembered folder
    // and links whichever of the six tables are not linked yet, leaving existing ones alone.
    void CargoUbicacion();

    // Links the six tables again from the folder in the box and remembers that folder.
    void Vincular();

  signals:
    // The six tables are linked from a valid folder (at the start-up or by "Vincular").
    void ubicacionLista();

  private:
    // Checks and links the data folder rutaDatos_ on the reads' thread; then, the strip enabled
    // again, `linked` or, the problem told, `notLinked`.
    void vinculoCarpeta(bool reemplazoExistentes, std::function<void()> linked,
                        std::function<void()> notLinked);
    // Puts a folder in the box showing its beginning, as a long path is read from the left.
    void muestroCamino(const QString& camino);
    void cmdUbicacion_Click();
    void informoUbicacionIncorrecta();
    // The message for a link that failed: the wrong-location message when a file or the folder
    // is missing, else the critical box with the error (a damaged file named with its problem).
    void informoFallaVinculo(const data::DbError& falla);

    moratorium::LocationService ubicaciones_;
    reads::view::WindowReads reads_;
    const widgets::MessageBoxes& messages_;
    QString rutaDatos_;
    QLabel* Label2_;
    QLineEdit* TxtCamino_;
    QPushButton* cmdUbicacion_;
    QPushButton* CmdVincular_;
};

}  // namespace ley5127::location
