#pragma once

#include "analysis/PlaneReference.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TFrm_Main;

// Options > Reference Pattern: chooses the selected folder's reference, a
// built-in model with its parameters or a NEC2 deck, and where its peak
// goes. In a folder of E and H planes one choice serves both planes, each
// with its own cut (the deck runs once for both); in a phased-array folder
// (and the acquisition slot) it serves the plane chosen, with the cut chosen.
// OK stores it; a deck that nec2c cannot compute is told with its cause and
// the folder keeps the reference it had.
class TFrm_Reference : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Reference(TFrm_Main& main);

    // The entries of Cmb_Model, in order.
    enum ModelEntry {
        EntryNone,
        EntryIsotropic,
        EntryShortDipole,
        EntryHalfWaveDipole,
        EntryDipole,
        EntryMonopole,
        EntryCosN,
        EntryArray,
        EntryHorn,
        EntryDeck,
    };

    QLabel* Lab_Plane;
    QComboBox* Cmb_Plane;
    QComboBox* Cmb_Cut;
    QLabel* Lab_Model;
    QComboBox* Cmb_Model;
    QLabel* Lab_Length;
    QDoubleSpinBox* Txt_Length;
    QLabel* Lab_Exponent;
    QDoubleSpinBox* Txt_Exponent;
    QLabel* Lab_Elements;
    QSpinBox* Txt_Elements;
    QLabel* Lab_Spacing;
    QDoubleSpinBox* Txt_Spacing;
    QLabel* Lab_Phase;
    QDoubleSpinBox* Txt_Phase;
    QCheckBox* Chk_DipoleElements;
    QLabel* Lab_ApertureA;
    QDoubleSpinBox* Txt_ApertureA;
    QLabel* Lab_ApertureB;
    QDoubleSpinBox* Txt_ApertureB;
    QPushButton* Btn_Deck;
    QLabel* Lab_Deck;
    QRadioButton* Opt_PeakMsp;
    QRadioButton* Opt_PeakAngle;
    QDoubleSpinBox* Txt_PeakAngle;
    QPushButton* Btn_Ok;
    QPushButton* Btn_Cancel;

    void Btn_OkClick();
    void Btn_DeckClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void RefreshCaptions();
    // The controls from the reference of the plane now chosen.
    void ShowPlaneReference();
    void ShowModelParameters();
    // The model the controls describe; nothing for None and a deck.
    std::optional<ReferenceModel> ChosenModel() const;
    // The planes the choice is for (1 and 2 of an E/H folder).
    QList<int> ChosenPlanes() const;
    ReferenceCut CutOf(int plane) const;

    TFrm_Main& main_;
    bool ehFolder_ = false;
    // The deck chosen with Deck... and not yet computed.
    QString deckPath_;
};
