#pragma once

class QLineEdit;
class QWidget;

namespace ley5127::widgets {

// Selects the field's whole content, from position 0 over its maximum length (for a masked field
// the length of its mask), so that the next keystroke replaces it.
void SeleccionoTexto(QLineEdit& campo);

// Runs SeleccionoTexto each time the field gets the focus, also by a mouse click, which would
// otherwise put the cursor where it was clicked.
void SeleccionoTextoAlRecibirFoco(QLineEdit& campo);

// Places the window at half the difference of the two windows' widths and heights. Only the
// sizes count, not where the reference is; a window larger than it gets a negative edge.
void CentroFormulario(const QWidget& referencia, QWidget& ventana);

}  // namespace ley5127::widgets
