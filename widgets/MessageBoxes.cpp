#include "MessageBoxes.h"

#include "common/RuntimeError.h"

namespace ley5127::widgets {

namespace {

QString numberedErrorText(int number, const QString& description) {
    return QStringLiteral("Error ") + QString::number(number) + QLatin1Char(' ') + description;
}

}  // namespace

QString commandErrorText(const std::exception& error) {
    if (const auto* runtime = dynamic_cast<const common::RuntimeError*>(&error)) {
        if (runtime->number() == common::kTableNotFoundError) {
            return MensajeUbicacionIncorrecta;
        }
        return numberedErrorText(runtime->number(), runtime->description());
    }
    return QStringLiteral("Error ") + QString::fromUtf8(error.what());
}

void MessageBoxes::showPlainMessage(QWidget* parent, const QString& text) const {
    present(MessageBoxRequest{parent, TituloAplicacion, text, QMessageBox::NoIcon});
}

void MessageBoxes::showCriticalMessage(QWidget* parent, const QString& text) const {
    present(MessageBoxRequest{parent, TituloMensaje, text, QMessageBox::Critical});
}

void MessageBoxes::showBarcodeFailure(QWidget* parent) const {
    present(MessageBoxRequest{parent, QStringLiteral("Error"), QStringLiteral("Falla"),
                              QMessageBox::Critical});
}

void MessageBoxes::showCommandError(QWidget* parent, const std::exception& error) const {
    showCriticalMessage(parent, commandErrorText(error));
}

void MessageBoxes::showCommandError(QWidget* parent, const std::exception_ptr& error) const {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        showCommandError(parent, caught);
    }
}

void MessageBoxes::present(const MessageBoxRequest& request) const {
    QMessageBox box(request.icon, request.title, request.text, QMessageBox::Ok, request.parent);
    box.exec();
}

}  // namespace ley5127::widgets
