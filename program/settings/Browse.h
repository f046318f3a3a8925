#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// Small folder picker: the folders from the root down to the chosen one and
// that folder's subfolders, and a list of the machine's drives (mounted
// volumes). Keeps its answer: true after OK, false after Cancel; closing the
// window leaves the answer of its previous use.
class TFrm_Browse : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Browse(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Lab_Directory;
    QLabel* Lab_Dir;
    QListWidget* DirList;
    QLabel* Lab_Drive;
    QComboBox* DrvList;
    QPushButton* Btn_Ok;
    QPushButton* Btn_Cancel;

    bool Answer = false;

    // The chosen folder's full path.
    const QString& Directory() const { return directory_; }
    // Moves the folder list to a folder (the drive list follows).
    void SetDirectory(const QString& folder);

    void FormShow();
    void Btn_OkClick();
    void Btn_CancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillDirList();
    void FillDrvList();

    QString directory_;
};
