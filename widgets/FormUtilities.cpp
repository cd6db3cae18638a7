#include "FormUtilities.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace ley5127::widgets {

namespace {

class SelectOnFocus : public QObject {
  public:
    explicit SelectOnFocus(QLineEdit& campo) : QObject(&campo), campo_(campo) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &campo_ || event->type() != QEvent::FocusIn) {
            return false;
        }
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            // The press that gave the focus still places the cursor; select after it.
            QTimer::singleShot(0, &campo_, [this] { SeleccionoTexto(campo_); });
            return false;
        }
        // The field's own focus handling moves a masked field's cursor to its first blank, so
        // let it run first and select afterwards.
        static_cast<QObject&>(campo_).event(event);
        SeleccionoTexto(campo_);
        return true;
    }

  private:
    QLineEdit& campo_;
};

}  // namespace

void SeleccionoTexto(QLineEdit& campo) {
    // Qt sets a masked field's maximum length to the number of positions of its mask.
    campo.setSelection(0, campo.maxLength());
}

void SeleccionoTextoAlRecibirFoco(QLineEdit& campo) {
    campo.installEventFilter(new SelectOnFocus(campo));
}

void CentroFormulario(const QWidget& referencia, QWidget& ventana) {
    const QSize reference = referencia.frameGeometry().size();
    const QSize window = ventana.frameGeometry().size();
    ventana.move((reference.width() - window.width()) / 2,
                 (reference.height() - window.height()) / 2);
}

}  // namespace ley5127::widgets
