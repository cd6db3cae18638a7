#pragma once

#include <QDialog>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

#include "clsBuscaPresenta.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace ley5127::data {
class Database;
}

namespace ley5127::widgets {
class BusyCursor;
class MessageBoxes;
}  // namespace ley5127::widgets

namespace ley5127::lookup {

class KeptPresentationList;
class PresentationList;
class PresentationListLoader;
class PresentationListModel;
class RecordNavigator;

// The search dialog: lists every presentation by name, narrows the list as the user types part
// of a name, and writes the chosen presentation into the result holder. A list that is not at
// hand is read a piece at a time: the first screen shows at once, under the busy pointer, and the
// rest fills in while the clerk types and scrolls.
class frmBuscaPresen : public QDialog {
    Q_OBJECT

  public:
    // Shows the full list from presentations (the run's list, kept between openings); a failure
    // is reported and leaves the list empty.
    frmBuscaPresen(data::Database& db, KeptPresentationList& presentations,
                   clsBuscaPresenta& result, const widgets::MessageBoxes& messages,
                   QWidget* opener);
    ~frmBuscaPresen() override;

    QLineEdit& txtBusca() const { return *txtBusca_; }
    QTableView& dbgPresenta() const { return *dbgPresenta_; }
    RecordNavigator& datPresenta() const { return *datPresenta_; }
    QPushButton& cmdSeleccionar() const { return *cmdSeleccionar_; }
    QPushButton& cmdCerrar() const { return *cmdCerrar_; }

    void Filtro(const QString& searchText);
    void Seleccionar();
    void done(int result) override;

    // Whether the list is still being read: the rows shown are those read so far.
    bool isLoading() const;

  private:
    // The loader's rows: the rows read so far, or the whole list.
    void showList(std::shared_ptr<const PresentationList> list);
    void showLoadFailure(std::exception_ptr error);
    // Shows the rows the search text chooses from list_. keepPlace: the list only grew, so the
    // presentation the clerk moved to stays current, at its place in the grid.
    void showRows(bool keepPlace);

    data::Database& db_;
    KeptPresentationList& presentations_;
    PresentationListLoader* loader_;
    clsBuscaPresenta& result_;
    const widgets::MessageBoxes& messages_;
    PresentationListModel* model_;
    QLineEdit* txtBusca_;
    QTableView* dbgPresenta_;
    RecordNavigator* datPresenta_;
    QPushButton* cmdSeleccionar_;
    QPushButton* cmdCerrar_;
    std::shared_ptr<const PresentationList> list_;  // what the rows are chosen from
    std::optional<QString> pattern_;                // none: every row, the nameless too
    std::unique_ptr<widgets::BusyCursor> busy_;     // while the loader reads
};

// Opens the search dialog modally over the opener and returns its result: the chosen
// presentation, or 0 and an empty name when it was closed without a choice.
clsBuscaPresenta BuscoPresentacion(data::Database& db, KeptPresentationList& presentations,
                                   const widgets::MessageBoxes& messages, QWidget* opener);

}  // namespace ley5127::lookup
