#include "frmUbicacion.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/FixedDialog.h"
#include "widgets/TwipsToPixels.h"

namespace ley5127::location {

namespace {

constexpr int kPathRole = Qt::UserRole;
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

int startingDrive(const QStringList& drives) {
    const qsizetype systemDrive = drives.indexOf(QDir::rootPath());
    return systemDrive < 0 ? 0 : static_cast<int>(systemDrive);
}

bool isReadableFolder(const QString& folder) {
    const QDir dir(folder);
    return dir.exists() && dir.isReadable();
}

int indexOfFolder(const QStringList& folders, const QString& folder) {
    const QString wanted = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    for (int i = 0; i < folders.size(); ++i) {
        if (QDir::cleanPath(QDir::fromNativeSeparators(folders[i])).compare(wanted, kPathCase) ==
            0) {
            return i;
        }
    }
    return -1;
}

QString folderCaption(const QDir& dir) {
    return dir.isRoot() ? QDir::toNativeSeparators(dir.absolutePath()) : dir.dirName();
}

}  // namespace

frmUbicacion::frmUbicacion(QWidget* owner, QStringList drives)
    : QDialog(owner),
      drives_(std::move(drives)),
      drvUnidad_(new QComboBox),
      dirCarpeta_(new QTreeWidget),
      cmdAceptar_(new QPushButton(QStringLiteral("Aceptar"))),
      cmdCancelar_(new QPushButton(QStringLiteral("Cancelar"))) {
    setObjectName(QStringLiteral("frmUbicacion"));
    setWindowTitle(QStringLiteral("Ubicación del Sistema"));
    widgets::setFixedDialogFrame(*this, widgets::twipsSize(4200, 3420));

    drvUnidad_->setObjectName(QStringLiteral("drvUnidad"));
    drvUnidad_->setEditable(true);
    drvUnidad_->setInsertPolicy(QComboBox::NoInsert);
    drvUnidad_->setToolTip(
        QStringLiteral("Elija una unidad o escriba una carpeta de red (\\\\servidor\\recurso) y "
                       "pulse Entrar"));
    for (const QString& root : drives_) {
        drvUnidad_->addItem(QDir::toNativeSeparators(root));
    }
    dirCarpeta_->setObjectName(QStringLiteral("dirCarpeta"));
    dirCarpeta_->setHeaderHidden(true);
    dirCarpeta_->setRootIsDecorated(false);
    dirCarpeta_->setItemsExpandable(false);
    dirCarpeta_->setIndentation(12);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));

    auto* carpeta = new QGroupBox(QStringLiteral("Carpeta"));
    auto* lists = new QVBoxLayout(carpeta);
    lists->addWidget(drvUnidad_);
    lists->addWidget(dirCarpeta_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAceptar_);
    buttons->addWidget(cmdCancelar_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(carpeta);
    layout->addLayout(buttons);

    unidad_ = startingDrive(drives_);
    drvUnidad_->setCurrentIndex(unidad_);
    abroCarpeta(drives_.value(unidad_));

    connect(drvUnidad_, &QComboBox::currentIndexChanged, this, &frmUbicacion::drvUnidad_Change);
    drvUnidad_->lineEdit()->installEventFilter(this);
    connect(dirCarpeta_, &QTreeWidget::itemDoubleClicked, this, &frmUbicacion::dirCarpeta_DblClick);
    connect(cmdAceptar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmUbicacion::carpetaActual() const {
    return QDir::toNativeSeparators(carpeta_);
}

std::optional<QString> frmUbicacion::ElijoCarpeta(QWidget* owner) {
    frmUbicacion picker(owner);
    if (picker.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return picker.carpetaActual();
}

void frmUbicacion::drvUnidad_Change(int index) {
    if (index == unidad_) {
        return;
    }
    if (abroCarpeta(drives_.value(index))) {
        unidad_ = index;
        return;
    }
    // A drive without a readable medium: stay on the previous drive and folder.
    const QSignalBlocker quiet(drvUnidad_);
    drvUnidad_->setCurrentIndex(unidad_);
}

// Enter in the drive box opens the folder typed there; the line edit would also hand it on to
// the dialog, whose default button would close the picker on that folder's root.
bool frmUbicacion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == drvUnidad_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            drvUnidad_Typed();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUbicacion::drvUnidad_Typed() {
    const QString typed = drvUnidad_->currentText().trimmed();
    const int known = indexOfFolder(drives_, typed);
    if (known >= 0) {
        drvUnidad_->setCurrentIndex(known);
        return;
    }
    if (!abroCarpeta(QDir::fromNativeSeparators(typed))) {
        // Not reachable: the box shows the drive still open.
        drvUnidad_->setEditText(drvUnidad_->itemText(unidad_));
        return;
    }
    drives_.append(carpeta_);
    const QSignalBlocker quiet(drvUnidad_);
    drvUnidad_->addItem(QDir::toNativeSeparators(carpeta_));
    unidad_ = static_cast<int>(drives_.size() - 1);
    drvUnidad_->setCurrentIndex(unidad_);
}

void frmUbicacion::dirCarpeta_DblClick(QTreeWidgetItem* item) {
    abroCarpeta(item->data(0, kPathRole).toString());
}

bool frmUbicacion::abroCarpeta(const QString& folder) {
    if (folder.isEmpty() || !isReadableFolder(folder)) {
        return false;
    }
    carpeta_ = QDir::cleanPath(QDir(folder).absolutePath());
    muestroCarpeta();
    return true;
}

void frmUbicacion::muestroCarpeta() {
    dirCarpeta_->clear();
    if (carpeta_.isEmpty()) {
        return;
    }
    // Up to the root, or to the highest folder that can be read (a share's server cannot).
    QDir up(carpeta_);
    QList<QDir> chain{up};
    while (!up.isRoot() && up.cdUp()) {
        chain.prepend(up);
    }

    const QIcon opened = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* parent = nullptr;
    for (const QDir& dir : chain) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(dirCarpeta_);
        item->setText(0, folderCaption(dir));
        item->setIcon(0, opened);
        item->setData(0, kPathRole, dir.absolutePath());
        parent = item;
    }
    const QDir current(carpeta_);
    const QStringList subfolders =
        current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, name);
        item->setIcon(0, closed);
        item->setData(0, kPathRole, current.absoluteFilePath(name));
    }
    dirCarpeta_->expandAll();
    dirCarpeta_->setCurrentItem(parent);
    dirCarpeta_->scrollToItem(parent);
}

}  // namespace ley5127::location
