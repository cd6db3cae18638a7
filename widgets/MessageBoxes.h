#pragma once

#include <QMessageBox>
#include <QString>
#include <exception>

class QWidget;

namespace ley5127::widgets {

// Title of the plain message boxes.
inline const QString TituloAplicacion = QStringLiteral("DivadedazOza5127");
// Title of the critical-error message boxes.
inline const QString TituloMensaje = QStringLiteral("ARX");

// Shown for engine error 3078: a query named a linked table that has no definition.
inline const QString MensajeUbicacionIncorrecta =
    QStringLiteral("Debe indicar la ubicación correcta del Sistema Ley5127");

// One message box as the program asks for it; every box has only an OK button.
struct MessageBoxRequest {
    QWidget* parent = nullptr;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The text a command shows for an error it caught: the location message for engine error 3078,
// "Error <number> <description>" for numbered errors, the error's own text otherwise.
QString commandErrorText(const std::exception& error);

// The message boxes the windows show. Made once at start-up and handed to every window, so that
// a test can hand in one that records the boxes instead of blocking on them.
class MessageBoxes {
  public:
    MessageBoxes() = default;
    virtual ~MessageBoxes() = default;
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    // A plain box titled with the application title.
    void showPlainMessage(QWidget* parent, const QString& text) const;
    // A critical-error box titled TituloMensaje.
    void showCriticalMessage(QWidget* parent, const QString& text) const;
    // The PDF417 encoder's failure: "Falla", critical, titled "Error".
    void showBarcodeFailure(QWidget* parent) const;
    // The critical box every window shows for an error caught by one of its commands.
    void showCommandError(QWidget* parent, const std::exception& error) const;
    // The same for an error handed over from another thread.
    void showCommandError(QWidget* parent, const std::exception_ptr& error) const;

    // Shows one box: a modal QMessageBox, returning when the user closes it.
    virtual void present(const MessageBoxRequest& request) const;
};

}  // namespace ley5127::widgets
