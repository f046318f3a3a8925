/*
 * Implements a folder chooser dialog: a label with the current path, a list of the folders leading
 * to it and of its subfolders, and a combo of mounted volumes. SetDirectory changes the folder: it
 * normalizes the path, refreshes the label and refills both lists. It runs from the constructor, a
 * list activation, a volume choice and FormShow. Answer records which button closed the dialog.
 */
#include "Browse.h"

#include "Config.h"
#include "platform/NamedControl.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

namespace {

// Each list item keeps its folder's full path under this role, because its shown text is indented
// and holds only the last name.
constexpr int FolderRole = Qt::UserRole;

QListWidgetItem* AddFolder(QListWidget* list, const QString& path, const QString& name, int depth) {
    // Two spaces per level indent the item: depth 2 puts four spaces before the name.
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, list);
    item->setData(FolderRole, path);
    return item;
}

} // namespace

TFrm_Browse::TFrm_Browse(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Frm_Browse"));
    setFixedSize(287, 283);
    GroupBox1 = NamedControl<QGroupBox>(this, "GroupBox1", 8, 4, 271, 237);
    Lab_Dir = NamedControl<QLabel>(GroupBox1, "Lab_Dir", 10, 12, 249, 16);
    Lab_Directory = NamedControl<QLabel>(GroupBox1, "Lab_Directory", 10, 30, 249, 16);
    DirList = NamedControl<QListWidget>(GroupBox1, "DirList", 10, 50, 249, 134);
    Lab_Drive = NamedControl<QLabel>(GroupBox1, "Lab_Drive", 10, 188, 249, 16);
    DrvList = NamedControl<QComboBox>(GroupBox1, "DrvList", 10, 206, 249, 22);
    Btn_Ok = NamedControl<QPushButton>(this, "Btn_Ok", 104, 250, 83, 25);
    Btn_Cancel = NamedControl<QPushButton>(this, "Btn_Cancel", 196, 250, 83, 25);
    Btn_Ok->setDefault(true);

    connect(Btn_Ok, &QPushButton::clicked, this, &TFrm_Browse::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFrm_Browse::Btn_CancelClick);
    connect(DirList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetDirectory(item->data(FolderRole).toString()); });
    connect(DrvList, &QComboBox::activated, this,
            [this](int index) { SetDirectory(DrvList->itemData(index).toString()); });
    // Starts at the process's current folder; FormShow may switch to the configured antenna folder
    // once the dialog is shown.
    SetDirectory(QDir::currentPath());
}

void TFrm_Browse::SetDirectory(const QString& folder) {
    // cleanPath after absolutePath removes "." and ".." parts, giving one spelling per folder for
    // the prefix tests in FillDrvList.
    directory_ = QDir::cleanPath(QDir(folder).absolutePath());
    // elidedText bounds the sum of the glyphs' advances, while the label
    // needs the text's whole size, which can round a pixel wider: the path is
    // elided further until that fits too.
    const QFontMetrics metrics(Lab_Directory->font());
    const QString path = QDir::toNativeSeparators(directory_);
    const int room = Lab_Directory->width();
    QString shown = metrics.elidedText(path, Qt::ElideMiddle, room);
    // Each pass narrows the elision target by one pixel until the measured width fits the label or
    // the width reaches zero.
    for (int width = room - 1; width > 0 && metrics.size(0, shown).width() > room; --width)
        shown = metrics.elidedText(path, Qt::ElideMiddle, width);
    Lab_Directory->setText(shown);
    FillDirList();
    FillDrvList();
}

void TFrm_Browse::FillDirList() {
    DirList->clear();
    // The root, each folder on the way down and the chosen one, then its
    // subfolders one step further in.
    QStringList chain;
    // cdUp fails at the root and ends the loop; prepending leaves the chain running from the root
    // down to the chosen folder.
    for (QDir dir(directory_);;) {
        chain.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        const QString name = QDir(path).isRoot() ? path : QDir(path).dirName();
        AddFolder(DirList, path, name, depth++);
    }
    // The chosen folder is the last item of the chain, so it is selected before its subfolders are
    // appended below it.
    DirList->setCurrentRow(DirList->count() - 1);
    const QDir current(directory_);
    for (const QString& sub : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        AddFolder(DirList, current.filePath(sub), sub, depth);
}

void TFrm_Browse::FillDrvList() {
    DrvList->clear();
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    roots.sort();
    // The drive of the chosen folder is the deepest volume that holds it.
    const auto holds = [this](const QString& root) {
        // "/" holds every folder; any other root must equal the folder or prefix it followed by a
        // separator, so "/home" does not hold "/homework".
        return root == QLatin1String("/") || directory_ == root ||
               directory_.startsWith(root + QLatin1Char('/'));
    };
    QString drive;
    for (const QString& root : roots) {
        DrvList->addItem(root, root);
        // The longest holding root wins: with "/" and "/home" mounted, folder "/home/a" selects
        // "/home".
        if (holds(root) && root.size() > drive.size())
            drive = root;
    }
    DrvList->setCurrentIndex(DrvList->findData(drive));
}

void TFrm_Browse::showEvent(QShowEvent* event) {
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_Browse::FormShow() {
    setWindowTitle(Text(320));
    Lab_Dir->setText(Text(183));
    Lab_Drive->setText(Text(184));
    Btn_Ok->setText(Text(148));
    Btn_Cancel->setText(Text(149));
    // An empty antenna folder setting leaves the dialog at whatever folder it already shows.
    if (!Param.AntennaDir.isEmpty())
        SetDirectory(Param.AntennaDir);
    Btn_Ok->setFocus();
}

void TFrm_Browse::Btn_OkClick() {
    // Answer lets the caller tell OK from Cancel apart from the dialog's result code.
    Answer = true;
    accept();
}

void TFrm_Browse::Btn_CancelClick() {
    Answer = false;
    reject();
}
