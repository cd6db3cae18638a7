#include "ReportPreview.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "report/PagedOutput.h"
#include "report/PdfOutput.h"
#include "report/ReportError.h"
#include "widgets/BusyCursor.h"
#include "widgets/MessageBoxes.h"

namespace ley5127::report::preview {

namespace {

const QString kNoPrinterMessage = QStringLiteral(
    "No hay ninguna impresora instalada en esta computadora. "
    "Puede guardar el documento como PDF.");

}  // namespace

ReportPreview::ReportPreview(ReportDocument document, PreviewHooks hooks,
                             const widgets::MessageBoxes& messages, QPrinter& printer,
                             QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      document_(std::move(document)),
      hooks_(std::move(hooks)),
      messages_(messages),
      printer_(printer) {
    setWindowTitle(document_.caption());
    setModal(true);
    printerLayout_.emplace(printer_);
    applyDocumentLayout(printer_, document_);

    view_ = new QPrintPreviewWidget(&printer_, this);
    view_->setObjectName(QStringLiteral("pageView"));
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        QPainter painter(target);
        paintPages(document_, painter, *target, 1, document_.pageCount());
    });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(view_, 1);

    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        resize(screen->availableGeometry().size() * 0.85);
    }
    view_->fitToWidth();
    view_->updatePreview();
    updatePageLabel();
}

ReportPreview::~ReportPreview() = default;

QAction* ReportPreview::addCommand(const QString& objectName, const QString& text,
                                   const QKeySequence& keys) {
    auto* action = new QAction(text, this);
    action->setObjectName(objectName);
    action->setShortcut(keys);
    addAction(action);
    return action;
}

void ReportPreview::buildToolBar() {
    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout()->addWidget(toolBar);
    QStyle* look = style();

    QAction* first = addCommand(QStringLiteral("firstPageAction"), QStringLiteral("Primera"),
                                QKeySequence(Qt::CTRL | Qt::Key_Home));
    first->setIcon(look->standardIcon(QStyle::SP_MediaSkipBackward));
    connect(first, &QAction::triggered, this, [this] { showPage(1); });
    QAction* previous = addCommand(QStringLiteral("previousPageAction"), QStringLiteral("Anterior"),
                                   QKeySequence(Qt::Key_PageUp));
    previous->setIcon(look->standardIcon(QStyle::SP_ArrowBack));
    connect(previous, &QAction::triggered, this, [this] { showPage(currentPage() - 1); });
    QAction* next = addCommand(QStringLiteral("nextPageAction"), QStringLiteral("Siguiente"),
                               QKeySequence(Qt::Key_PageDown));
    next->setIcon(look->standardIcon(QStyle::SP_ArrowForward));
    connect(next, &QAction::triggered, this, [this] { showPage(currentPage() + 1); });
    QAction* last = addCommand(QStringLiteral("lastPageAction"), QStringLiteral("Última"),
                               QKeySequence(Qt::CTRL | Qt::Key_End));
    last->setIcon(look->standardIcon(QStyle::SP_MediaSkipForward));
    connect(last, &QAction::triggered, this, [this] { showPage(document_.pageCount()); });
    toolBar->addActions({first, previous});
    pageLabel_ = new QLabel(toolBar);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    toolBar->addWidget(pageLabel_);
    toolBar->addActions({next, last});
    toolBar->addSeparator();
    // The page arrows speak for themselves; their names stay as tool tips.
    for (QAction* arrow : {first, previous, next, last}) {
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(arrow))) {
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }

    QAction* zoomIn =
        addCommand(QStringLiteral("zoomInAction"), QStringLiteral("Acercar"), QKeySequence::ZoomIn);
    zoomIn->setIcon(QIcon::fromTheme(QStringLiteral("zoom-in")));
    connect(zoomIn, &QAction::triggered, view_, [this] { view_->zoomIn(1.25); });
    QAction* zoomOut = addCommand(QStringLiteral("zoomOutAction"), QStringLiteral("Alejar"),
                                  QKeySequence::ZoomOut);
    zoomOut->setIcon(QIcon::fromTheme(QStringLiteral("zoom-out")));
    connect(zoomOut, &QAction::triggered, view_, [this] { view_->zoomOut(1.25); });
    QAction* fitWidth = addCommand(QStringLiteral("fitWidthAction"),
                                   QStringLiteral("Ajustar al ancho"), QKeySequence());
    connect(fitWidth, &QAction::triggered, view_, &QPrintPreviewWidget::fitToWidth);
    QAction* fitPage = addCommand(QStringLiteral("fitPageAction"), QStringLiteral("Página entera"),
                                  QKeySequence());
    connect(fitPage, &QAction::triggered, view_, &QPrintPreviewWidget::fitInView);
    toolBar->addActions({zoomIn, zoomOut, fitWidth, fitPage});
    toolBar->addSeparator();

    QAction* printDialog = addCommand(QStringLiteral("printAction"), QStringLiteral("Imprimir..."),
                                      QKeySequence::Print);
    printDialog->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    printDialog->setToolTip(QStringLiteral("Elige la impresora, las páginas y las copias"));
    connect(printDialog, &QAction::triggered, this, &ReportPreview::printWithDialog);
    QAction* quickPrint = addCommand(QStringLiteral("printDefaultAction"),
                                     QStringLiteral("Impresión directa"), QKeySequence());
    quickPrint->setToolTip(QStringLiteral("Imprime en la impresora predeterminada sin preguntar"));
    connect(quickPrint, &QAction::triggered, this, &ReportPreview::printToDefaultPrinter);
    QAction* savePdf = addCommand(QStringLiteral("savePdfAction"),
                                  QStringLiteral("Guardar como PDF..."), QKeySequence::Save);
    savePdf->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    connect(savePdf, &QAction::triggered, this, &ReportPreview::saveAsPdf);
    QAction* close =
        addCommand(QStringLiteral("closeAction"), QStringLiteral("Cerrar"), QKeySequence());
    close->setIcon(look->standardIcon(QStyle::SP_DialogCloseButton));
    connect(close, &QAction::triggered, this, &QDialog::accept);
    toolBar->addActions({printDialog, quickPrint, savePdf});
    toolBar->addSeparator();
    toolBar->addAction(close);
}

int ReportPreview::currentPage() const {
    return view_->currentPage();
}

void ReportPreview::showPage(int page) {
    view_->setCurrentPage(std::clamp(page, 1, std::max(document_.pageCount(), 1)));
    updatePageLabel();
}

void ReportPreview::updatePageLabel() {
    pageLabel_->setText(
        QStringLiteral("Página %1 de %2").arg(currentPage()).arg(document_.pageCount()));
}

bool ReportPreview::checkPrinterInstalled() {
    if (hooks_.printerInstalled()) {
        return true;
    }
    messages_.showPlainMessage(this, kNoPrinterMessage);
    return false;
}

void ReportPreview::print() {
    try {
        const widgets::BusyCursor busy;
        paintOnPrinter(document_, printer_);
    } catch (const ReportError& error) {
        messages_.showCriticalMessage(this, error.message());
    }
}

void ReportPreview::printToDefaultPrinter() {
    if (checkPrinterInstalled()) {
        print();
    }
}

void ReportPreview::printWithDialog() {
    if (checkPrinterInstalled() && hooks_.confirmPrint(printer_, this)) {
        print();
    }
}

void ReportPreview::saveAsPdf() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = hooks_.askPdfPath(
        this, QDir(folder).filePath(document_.caption() + QStringLiteral(".pdf")));
    if (path.isEmpty()) {
        return;
    }
    try {
        const widgets::BusyCursor busy;
        writePdf(document_, path);
    } catch (const ReportError& error) {
        messages_.showCriticalMessage(this, error.message());
    }
}

void showPreview(const ReportDocument& document, const PreviewHooks& hooks,
                 const widgets::MessageBoxes& messages, QPrinter& printer, QWidget* parent) {
    ReportPreview preview(document, hooks, messages, printer, parent);
    preview.exec();
}

}  // namespace ley5127::report::preview
