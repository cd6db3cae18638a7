#include "reads/view/ReadInProgress.h"

#include <QProgressDialog>
#include <QWidget>

#include "reads/BackgroundReads.h"

namespace ley5127::reads::view {

namespace {

const QString kReadingData = QStringLiteral("Leyendo los datos…");

}  // namespace

ReadInProgress::ReadInProgress(QWidget& window, BackgroundReads& reads, QList<QWidget*> controls,
                               Progress progress)
    : QObject(&window), window_(window), lastText_(kReadingData) {
    for (QWidget* control : controls) {
        controls_.append(control);
        wasEnabled_.append(control->isEnabled());
        control->setEnabled(false);
    }
    if (progress == Progress::Quiet) {
        return;
    }
    connect(&reads, &BackgroundReads::passProgressed, this, &ReadInProgress::showPass);
    showTimer_.setSingleShot(true);
    connect(&showTimer_, &QTimer::timeout, this, &ReadInProgress::showDialog);
    showTimer_.start(kShowAfterMs);
}

ReadInProgress::~ReadInProgress() {
    if (running_) {
        ticket_.cancel();
        end();
    }
}

void ReadInProgress::end() {
    if (!running_) {
        return;
    }
    running_ = false;
    showTimer_.stop();
    for (qsizetype i = 0; i < controls_.size(); ++i) {
        if (controls_[i]) {
            controls_[i]->setEnabled(wasEnabled_[i]);
        }
    }
    if (dialog_) {
        // The window gets back the activation the dialog took, so that leaving a field of it
        // is seen again (focus changes reach only the active window).
        const bool hadActivation = dialog_->isActiveWindow();
        dialog_->hide();
        dialog_->deleteLater();
        if (hadActivation) {
            window_.activateWindow();
        }
    }
}

void ReadInProgress::showDialog() {
    if (!running_ || dialog_) {
        return;
    }
    dialog_ = new QProgressDialog(lastText_, QStringLiteral("Cancelar"), 0, 100, &window_);
    dialog_->setObjectName(QStringLiteral("ProgresoLectura"));
    dialog_->setWindowTitle(window_.windowTitle());
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setValue(lastPercent_);
    connect(dialog_, &QProgressDialog::canceled, this, [this] {
        ticket_.cancel();
        end();
        emit cancelled();
    });
    dialog_->show();
}

void ReadInProgress::showPass(const QString& fileName, int percent) {
    lastText_ = QStringLiteral("Leyendo %1… %2 %").arg(fileName).arg(percent);
    lastPercent_ = percent;
    if (dialog_) {
        dialog_->setLabelText(lastText_);
        dialog_->setValue(percent);
    }
}

}  // namespace ley5127::reads::view
