#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TGraphAnt;
struct TPrintDocument;

// "Printing..." while the print job produces its document; Cancel abandons
// the document. The window has no owner: the main window is disabled during
// the job and would take its windows with it.
class TFrm_CancelPrn : public QDialog {
    Q_OBJECT
public:
    TFrm_CancelPrn(TPrintDocument& document, TGraphAnt& graph);

    QLabel* Lab_Printing;
    QPushButton* Btn_Cancel;

    // While a document is open: aborts it, and stops a 3D drawing under way
    // at its next face. Then closes the window.
    void Btn_CancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape is the Cancel button.
    void reject() override;

private:
    void FormShow();

    TPrintDocument& document_;
    TGraphAnt& graph_;
};
