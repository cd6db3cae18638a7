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

namespace ley5127::reads {
class BackgroundReads;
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
// of a name, and writes the chosen presentation into the result holder. The list is brought on
// the reads' thread: a list kept from an earlier opening shows at once while the file's state is
// checked there; a list that is not at hand is read a piece at a time, the title telling how far
// the pass over the file has got until the first screen shows, under the busy pointer, and the
// rest fills in while the clerk types and scrolls. Closing the dialog cancels the read.
class frmBuscaPresen : public QDialog {
    Q_OBJECT

  public:
    // Shows the full list from presentations (the run's list, kept between openings); a failure
    // is reported and leaves the list empty.
    frmBuscaPresen(reads::BackgroundReads& reads, KeptPresentationList& presentations,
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
    // Until the first rows show, the pass over a file the list waits for, in the title.
    void showPass(const QString& fileName, int percent);
    // The first rows arrived, or the read ended: the title without the pass.
    void endWaiting();
    // Shows the rows the search text chooses from list_. keepPlace: the list only grew, so the
    // presentation the clerk moved to stays current, at its place in the grid.
    void showRows(bool keepPlace);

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
    bool waiting_ = true;                           // for the first rows
    std::unique_ptr<widgets::BusyCursor> busy_;     // while the loader reads the file
};

// Opens the search dialog modally over the opener and returns its result: the chosen
// presentation, or 0 and an empty name when it was closed without a choice.
clsBuscaPresenta BuscoPresentacion(reads::BackgroundReads& reads,
                                   KeptPresentationList& presentations,
                                   const widgets::MessageBoxes& messages, QWidget* opener);

}  // namespace ley5127::lookup
