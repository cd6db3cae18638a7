#include "frmBuscaPresen.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "KeptPresentationList.h"
#include "PresentationListLoader.h"
#include "PresentationListModel.h"
#include "RecordNavigator.h"
#include "SearchPattern.h"
#include "reads/BackgroundReads.h"
#include "widgets/BusyCursor.h"
#include "widgets/CommandButton.h"
#include "widgets/EnterPressesButtons.h"
#include "widgets/FixedDialog.h"
#include "widgets/FormUtilities.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TwipsToPixels.h"

namespace ley5127::lookup {

using widgets::twipsSize;

namespace {

constexpr int kSearchTextLength = 27;
const QString kTitle = QStringLiteral("Solicitudes");

}  // namespace

frmBuscaPresen::frmBuscaPresen(reads::BackgroundReads& reads, KeptPresentationList& presentations,
                               clsBuscaPresenta& result, const widgets::MessageBoxes& messages,
                               QWidget* opener)
    : QDialog(opener),
      loader_(new PresentationListLoader(reads, presentations, this)),
      result_(result),
      messages_(messages),
      model_(new PresentationListModel(this)),
      txtBusca_(new QLineEdit(this)),
      dbgPresenta_(new QTableView(this)),
      datPresenta_(new RecordNavigator(QStringLiteral("Solicitudes"), *dbgPresenta_, this)),
      cmdSeleccionar_(
          widgets::commandButton("cmdSeleccionar", QStringLiteral("&Seleccionar"), this)),
      cmdCerrar_(widgets::commandButton("cmdCerrar", QStringLiteral("Cerrar"), this)) {
    setWindowTitle(kTitle);
    widgets::setFixedDialogFrame(*this, twipsSize(5850, 3990));
    txtBusca_->setObjectName(QStringLiteral("txtBusca"));
    txtBusca_->setMaxLength(kSearchTextLength);
    txtBusca_->setGeometry(8, 8, 374, 22);

    dbgPresenta_->setObjectName(QStringLiteral("dbgPresenta"));
    dbgPresenta_->setGeometry(8, 36, 374, 184);
    dbgPresenta_->setModel(model_);
    dbgPresenta_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPresenta_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPresenta_->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgPresenta_->verticalHeader()->setDefaultSectionSize(20);
    dbgPresenta_->verticalHeader()->setFixedWidth(16);
    dbgPresenta_->horizontalHeader()->setStretchLastSection(true);
    dbgPresenta_->setColumnWidth(0, 90);
    dbgPresenta_->setTabKeyNavigation(false);

    datPresenta_->setObjectName(QStringLiteral("datPresenta"));
    datPresenta_->setGeometry(8, 230, 190, 26);
    cmdSeleccionar_->setObjectName(QStringLiteral("cmdSeleccionar"));
    cmdSeleccionar_->setGeometry(208, 228, 84, 30);
    cmdCerrar_->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar_->setGeometry(298, 228, 84, 30);

    connect(txtBusca_, &QLineEdit::textChanged, this, &frmBuscaPresen::Filtro);
    connect(txtBusca_, &QLineEdit::returnPressed, this, &frmBuscaPresen::Seleccionar);
    connect(cmdSeleccionar_, &QPushButton::clicked, this, &frmBuscaPresen::Seleccionar);
    connect(dbgPresenta_, &QTableView::doubleClicked, this, &frmBuscaPresen::Seleccionar);
    connect(cmdCerrar_, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
    connect(loader_, &PresentationListLoader::rowsAdded, this,
            [this](std::shared_ptr<const PresentationList> soFar) {
                // The file is read (again): pieces follow.
                if (!busy_) {
                    busy_ = std::make_unique<widgets::BusyCursor>(Qt::BusyCursor);
                }
                showList(std::move(soFar));
            });
    connect(loader_, &PresentationListLoader::finished, this,
            [this](std::shared_ptr<const PresentationList> list) {
                busy_.reset();
                // The list shown may be the one kept, found still right: it stays as it is.
                if (list != list_) {
                    showList(std::move(list));
                }
                endWaiting();
            });
    connect(loader_, &PresentationListLoader::failed, this, &frmBuscaPresen::showLoadFailure);
    connect(&reads, &reads::BackgroundReads::passProgressed, this, &frmBuscaPresen::showPass);
    // Enter in the search text runs Seleccionar itself; on a button it presses that button.
    new widgets::EnterPressesButtons(*this);

    if (opener != nullptr) {
        widgets::CentroFormulario(*opener->window(), *this);
    }
    // The list kept from an earlier opening shows at once; the loader checks it against the file.
    if (const auto& kept = presentations.inMemory()) {
        showList(kept);
    } else {
        busy_ = std::make_unique<widgets::BusyCursor>(Qt::BusyCursor);
    }
    loader_->start();
}

frmBuscaPresen::~frmBuscaPresen() = default;

bool frmBuscaPresen::isLoading() const {
    return loader_->isLoading();
}

void frmBuscaPresen::showList(std::shared_ptr<const PresentationList> list) {
    list_ = std::move(list);
    showRows(true);
    endWaiting();
}

void frmBuscaPresen::showPass(const QString& fileName, int percent) {
    if (waiting_) {
        setWindowTitle(QStringLiteral("%1 - Leyendo %2… %3 %").arg(kTitle, fileName).arg(percent));
    }
}

void frmBuscaPresen::endWaiting() {
    waiting_ = false;
    setWindowTitle(kTitle);
}

void frmBuscaPresen::showLoadFailure(std::exception_ptr error) {
    // The rows read so far stay, so the dialog remains usable.
    busy_.reset();
    endWaiting();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        messages_.showCommandError(this, caught);
    }
}

void frmBuscaPresen::showRows(bool keepPlace) {
    const int current = keepPlace ? dbgPresenta_->currentIndex().row() : -1;
    const int currentFromTop = current - std::max(dbgPresenta_->rowAt(0), 0);
    const int row = model_->setRowsKeepingCurrent(
        list_, pattern_ ? list_->matching(*pattern_) : list_->all(), current);
    if (model_->rowCount() <= 0) {
        return;
    }
    dbgPresenta_->setCurrentIndex(model_->index(row, 0));
    if (row > 0) {
        // The kept row stays as far from the top of the grid as it was.
        dbgPresenta_->scrollTo(model_->index(std::max(row - currentFromTop, 0), 0),
                               QAbstractItemView::PositionAtTop);
    }
}

void frmBuscaPresen::Filtro(const QString& searchText) {
    pattern_ = searchPattern(searchText);
    if (list_) {
        showRows(false);
    }
    if (!loader_->isLoading()) {
        // The file's state is checked on the reads' thread: a file changed since its list was
        // read is read again, its rows replacing these as they arrive.
        loader_->start();
    }
}

void frmBuscaPresen::Seleccionar() {
    if (!model_->hasList() || model_->rowCount() <= 0) {
        return;
    }
    const int row = std::max(dbgPresenta_->currentIndex().row(), 0);
    result_.nPresen = model_->number(row).toInt();
    result_.cApyNom = model_->name(row).toString();
    model_->clear();
    accept();
}

void frmBuscaPresen::done(int result) {
    loader_->stop();  // a list left half read is neither kept nor stored
    busy_.reset();
    QDialog::done(result);
}

clsBuscaPresenta BuscoPresentacion(reads::BackgroundReads& reads,
                                   KeptPresentationList& presentations,
                                   const widgets::MessageBoxes& messages, QWidget* opener) {
    clsBuscaPresenta result;
    frmBuscaPresen dialog(reads, presentations, result, messages, opener);
    dialog.exec();
    return result;
}

}  // namespace ley5127::lookup
