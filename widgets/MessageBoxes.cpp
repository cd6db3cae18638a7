#include "MessageBoxes.h"

#include "common/RuntimeError.h"

namespace ley5127::widgets {

namespace {

void runModalBox(const MessageBoxRequest& request) {
    QMessageBox box(request.icon, request.title, request.text, QMessageBox::Ok, request.parent);
    box.exec();
}

MessagePresenter& currentPresenter() {
    static MessagePresenter presenter = runModalBox;
    return presenter;
}

void present(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    currentPresenter()(MessageBoxRequest{parent, title, text, icon});
}

QString numberedErrorText(int number, const QString& description) {
    return QStringLiteral("Error ") + QString::number(number) + QLatin1Char(' ') + description;
}

}  // namespace

void showPlainMessage(QWidget* parent, const QString& text) {
    present(parent, TituloAplicacion, text, QMessageBox::NoIcon);
}

void showCriticalMessage(QWidget* parent, const QString& text) {
    present(parent, TituloMensaje, text, QMessageBox::Critical);
}

void showBarcodeFailure(QWidget* parent) {
    present(parent, QStringLiteral("Error"), QStringLiteral("Falla"), QMessageBox::Critical);
}

QString commandErrorText(const std::exception& error) {
    if (const auto* runtime = dynamic_cast<const common::RuntimeError*>(&error)) {
        if (runtime->number() == common::kTableNotFoundError) {
            return MensajeUbicacionIncorrecta;
        }
        return numberedErrorText(runtime->number(), runtime->description());
    }
    return QStringLiteral("Error ") + QString::fromUtf8(error.what());
}

void showCommandError(QWidget* parent, const std::exception& error) {
    showCriticalMessage(parent, commandErrorText(error));
}

MessagePresenter setMessagePresenter(MessagePresenter presenter) {
    MessagePresenter previous = std::move(currentPresenter());
    currentPresenter() = presenter ? std::move(presenter) : MessagePresenter(runModalBox);
    return previous;
}

}  // namespace ley5127::widgets
