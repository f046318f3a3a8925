#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;
class TAntenna;

// The Pattern Metrics window: the standard figures of each plane of a folder
// in a table, one column a plane, and for a folder of E and H planes the three
// directivity estimates, and the repeatability of planes averaged over
// several revolutions. Copy puts the table on the clipboard as
// tab-separated text.
class TFrm_Metrics : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Metrics(QWidget* parent = nullptr);

    // Fills the table with the figures of the folder's used planes; an absent
    // antenna leaves it without columns.
    void ShowFolder(const TAntenna* antenna, int slot);
    // The table as lines of tab-separated cells, the first line the headers.
    QString TabSeparatedText() const;

    QTableWidget* Grd_Metrics;
    QPushButton* Btn_Copy;
    QPushButton* Btn_Ok;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshCaptions();
    // The repeatability rows, shown when a plane of the folder is averaged.
    void ShowSpreadRows(const TAntenna* antenna, int planes);
    // The widths of the planes' columns.
    void FitColumns(int planes);
};
