#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Chooses the module's port, LPT1, LPT2 or USB, and the parallel port's
// address, and keeps the choice in the profile file.
class TFrm_CommPort : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_CommPort(QWidget* parent = nullptr);

    QGroupBox* Grp_Port;
    QComboBox* Cmb_Port;
    QLabel* Lab_PortAddress;
    QLineEdit* Txt_PortAddress;
    QPushButton* Btn_Ok;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_Advanced;

    static constexpr int CollapsedHeight = 106;
    static constexpr int ExpandedHeight = 158;

    void Cmb_PortChange();
    void Btn_AdvancedClick();
    void Btn_OkClick();

    // Captions and fields from the current state, on every show the program asks for.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetExpanded(bool expanded);
    bool expanded_ = false;
};

// A port address as at least three upper-case hexadecimal digits ("378").
QString PortAddressText(int address);
// The address typed for a parallel port: hexadecimal, or the port's usual
// address (0x378 for LPT1, 0x278 for LPT2) when the text is not a number.
int ParsePortAddress(const QString& text, int portType);
