#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

#include "ComputerDrives.h"

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ley5127::location {

// The folder picker: a drive list and a folder list showing the current folder with the folders
// above it and its subfolders below it. A double click opens a folder; a single click only
// highlights it. "Aceptar" hands back the current (last opened) folder. A folder the drive list
// does not offer, such as a server's share (\\servidor\recurso), is typed in the drive box:
// Enter opens it and adds it to the list.
class frmUbicacion : public QDialog {
    Q_OBJECT

  public:
    // Starts at the root of the system drive, or at the first drive when it is not offered.
    explicit frmUbicacion(QWidget* owner, QStringList drives = computerDrives());

    // The current folder with the platform's separators.
    QString carpetaActual() const;

    // Opens a fresh picker modally; the accepted folder, or nothing when cancelled.
    static std::optional<QString> ElijoCarpeta(QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void drvUnidad_Change(int index);
    void drvUnidad_Typed();
    void dirCarpeta_DblClick(QTreeWidgetItem* item);
    // Makes the folder current; false, with nothing changed, when it cannot be read.
    bool abroCarpeta(const QString& folder);
    void muestroCarpeta();

    QStringList drives_;
    int unidad_ = 0;
    QString carpeta_;
    QComboBox* drvUnidad_;
    QTreeWidget* dirCarpeta_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
};

}  // namespace ley5127::location
