/*
 * The reference pattern dialog: the user picks a plane and cut, or both planes of a two-plane
 * folder, a model with its parameters or a NEC deck, and how the reference's peak is aligned; OK
 * stores that reference on each chosen plane. At each show FormShow refreshes the texts, fills the
 * plane list and calls ShowPlaneReference, which loads the plane's stored reference into the
 * controls; ShowModelParameters then shows only the fields the chosen entry uses. Btn_OkClick runs
 * any new deck first, then writes the references, marks the folder modified, redraws the graph and
 * refreshes an open Metrics window. The main window's two reference menu handlers sit here too.
 */
#include "Reference.h"

#include "Main.h"
#include "Metrics.h"
#include "analysis/NecRunner.h"
#include "graph/Tkwgant.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/NamedControl.h"
#include "platform/ScreenFacts.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Texts of the Cmb_Model entries, in the order of ModelEntry.
constexpr int ModelTexts[] = {535, 536, 537, 538, 539, 540, 541, 542, 543, 544};

// A named double spin box with its range and number of decimals.
QDoubleSpinBox* Number(QWidget* parent, const char* name, double low, double high, int decimals) {
    auto* box = NamedControl<QDoubleSpinBox>(parent, QLatin1String(name));
    box->setRange(low, high);
    box->setDecimals(decimals);
    return box;
}

// Maps a stored model back to its Cmb_Model entry, so the dialog reopens on what was chosen.
TFrm_Reference::ModelEntry EntryOf(const ReferenceModel& m) {
    switch (m.kind) {
    case ReferenceKind::Isotropic:
        return TFrm_Reference::EntryIsotropic;
    case ReferenceKind::Dipole:
        // Exact comparison holds because ChosenModel stores these very constants for the short and
        // half-wave entries; any other length is the general dipole with its editable length.
        if (m.length == ShortDipoleLength)
            return TFrm_Reference::EntryShortDipole;
        return m.length == HalfWaveDipoleLength ? TFrm_Reference::EntryHalfWaveDipole
                                                : TFrm_Reference::EntryDipole;
    case ReferenceKind::Monopole:
        return TFrm_Reference::EntryMonopole;
    case ReferenceKind::CosN:
        return TFrm_Reference::EntryCosN;
    case ReferenceKind::UniformArray:
        return TFrm_Reference::EntryArray;
    case ReferenceKind::Horn:
        return TFrm_Reference::EntryHorn;
    }
    // Reached only for a kind value outside the listed ones.
    return TFrm_Reference::EntryNone;
}

} // namespace

// Builds the controls and the layout only; their texts are set by RefreshCaptions at each show.
TFrm_Reference::TFrm_Reference(TFrm_Main& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("Frm_Reference"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Lab_Plane = NamedControl<QLabel>(this, QStringLiteral("Lab_Plane"));
    Cmb_Plane = NamedControl<QComboBox>(this, QStringLiteral("Cmb_Plane"));
    Cmb_Cut = NamedControl<QComboBox>(this, QStringLiteral("Cmb_Cut"));
    Cmb_Cut->addItems({QStringLiteral("E"), QStringLiteral("H")});
    Lab_Model = NamedControl<QLabel>(this, QStringLiteral("Lab_Model"));
    Cmb_Model = NamedControl<QComboBox>(this, QStringLiteral("Cmb_Model"));
    Lab_Length = NamedControl<QLabel>(this, QStringLiteral("Lab_Length"));
    Txt_Length = Number(this, "Txt_Length", 0.001, 100, 3);
    Lab_Exponent = NamedControl<QLabel>(this, QStringLiteral("Lab_Exponent"));
    Txt_Exponent = Number(this, "Txt_Exponent", 0, 1000, 2);
    Lab_Elements = NamedControl<QLabel>(this, QStringLiteral("Lab_Elements"));
    Txt_Elements = NamedControl<QSpinBox>(this, QStringLiteral("Txt_Elements"));
    Txt_Elements->setRange(1, 1000);
    Lab_Spacing = NamedControl<QLabel>(this, QStringLiteral("Lab_Spacing"));
    Txt_Spacing = Number(this, "Txt_Spacing", 0.01, 100, 3);
    Lab_Phase = NamedControl<QLabel>(this, QStringLiteral("Lab_Phase"));
    Txt_Phase = Number(this, "Txt_Phase", -360, 360, 1);
    Chk_DipoleElements = NamedControl<QCheckBox>(this, QStringLiteral("Chk_DipoleElements"));
    Lab_ApertureA = NamedControl<QLabel>(this, QStringLiteral("Lab_ApertureA"));
    Txt_ApertureA = Number(this, "Txt_ApertureA", 0.1, 100, 2);
    Lab_ApertureB = NamedControl<QLabel>(this, QStringLiteral("Lab_ApertureB"));
    Txt_ApertureB = Number(this, "Txt_ApertureB", 0.1, 100, 2);
    Btn_Deck = NamedControl<QPushButton>(this, QStringLiteral("Btn_Deck"));
    Lab_Deck = NamedControl<QLabel>(this, QStringLiteral("Lab_Deck"));
    Opt_PeakMsp = NamedControl<QRadioButton>(this, QStringLiteral("Opt_PeakMsp"));
    Opt_PeakAngle = NamedControl<QRadioButton>(this, QStringLiteral("Opt_PeakAngle"));
    Txt_PeakAngle = Number(this, "Txt_PeakAngle", 0, 359.9, 1);
    Btn_Ok = NamedControl<QPushButton>(this, QStringLiteral("Btn_Ok"));
    // Enter presses OK.
    Btn_Ok->setDefault(true);
    Btn_Cancel = NamedControl<QPushButton>(this, QStringLiteral("Btn_Cancel"));

    auto* grid = new QGridLayout(this);
    auto* plane = new QHBoxLayout;
    plane->addWidget(Cmb_Plane);
    plane->addWidget(Cmb_Cut);
    int row = 0;
    grid->addWidget(Lab_Plane, row, 0);
    grid->addLayout(plane, row++, 1);
    grid->addWidget(Lab_Model, row, 0);
    grid->addWidget(Cmb_Model, row++, 1);
    // Label and field pairs, one grid row each in this order; a null label leaves column 0 empty
    // for the checkbox, and the deck button stands in the label column beside the deck's name.
    const std::pair<QWidget*, QWidget*> parameters[] = {{Lab_Length, Txt_Length},
                                                        {Lab_Exponent, Txt_Exponent},
                                                        {Lab_Elements, Txt_Elements},
                                                        {Lab_Spacing, Txt_Spacing},
                                                        {Lab_Phase, Txt_Phase},
                                                        {nullptr, Chk_DipoleElements},
                                                        {Lab_ApertureA, Txt_ApertureA},
                                                        {Lab_ApertureB, Txt_ApertureB},
                                                        {Btn_Deck, Lab_Deck}};
    for (const auto& [label, field] : parameters) {
        if (label)
            grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
    }
    grid->addWidget(Opt_PeakMsp, row++, 0, 1, 2);
    grid->addWidget(Opt_PeakAngle, row, 0);
    grid->addWidget(Txt_PeakAngle, row++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_Ok);
    buttons->addWidget(Btn_Cancel);
    grid->addLayout(buttons, row, 0, 1, 2);
    // The dialog takes its layout's size, so it grows and shrinks as ShowModelParameters shows and
    // hides parameter rows.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only on the user's choice, not when FormShow clears and refills the list, so
    // FormShow calls ShowPlaneReference itself.
    connect(Cmb_Plane, &QComboBox::activated, this, [this] { ShowPlaneReference(); });
    // currentIndexChanged also fires when code sets the index, so loading a reference or
    // rebuilding the list updates the visible fields too.
    connect(Cmb_Model, &QComboBox::currentIndexChanged, this, [this] { ShowModelParameters(); });
    // The angle box is enabled only while the fixed-angle option is checked.
    connect(Opt_PeakAngle, &QRadioButton::toggled, Txt_PeakAngle, &QWidget::setEnabled);
    connect(Btn_Deck, &QPushButton::clicked, this, &TFrm_Reference::Btn_DeckClick);
    connect(Btn_Ok, &QPushButton::clicked, this, &TFrm_Reference::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrm_Main::Mnu_ReferencePatternClick() {
    // Created on first use and kept; exec runs it modally each time.
    if (!Frm_Reference)
        Frm_Reference = new TFrm_Reference(*this);
    Frm_Reference->exec();
}

void TFrm_Reference::showEvent(QShowEvent* event) {
    // FormShow runs only for shows IsRealShow accepts.
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

// Sets every caption from the text table, so the dialog follows the current language at each show.
void TFrm_Reference::RefreshCaptions() {
    setWindowTitle(Text(531));
    Lab_Plane->setText(Text(533));
    Lab_Model->setText(Text(534));
    const int entry = Cmb_Model->currentIndex();
    // Clearing the combo loses its current entry, so it is read first and restored after the items
    // are added again.
    Cmb_Model->clear();
    for (const int text : ModelTexts)
        Cmb_Model->addItem(Text(text));
    // max turns -1, the index of the still-empty combo at the first show, into entry 0.
    Cmb_Model->setCurrentIndex(std::max(0, entry));
    Lab_Exponent->setText(Text(547));
    Lab_Elements->setText(Text(548));
    Lab_Spacing->setText(Text(549));
    Lab_Phase->setText(Text(550));
    Chk_DipoleElements->setText(Text(551));
    Lab_ApertureA->setText(Text(552));
    Lab_ApertureB->setText(Text(553));
    Btn_Deck->setText(Text(556));
    Opt_PeakMsp->setText(Text(554));
    Opt_PeakAngle->setText(Text(555));
    Btn_Ok->setText(Text(148));
    Btn_Cancel->setText(Text(149));
}

// Prepares the dialog for the selected slot before it appears.
void TFrm_Reference::FormShow() {
    RefreshCaptions();
    const int slot = main_.SelectedSlot;
    // A folder of two used planes is treated as an E/H pair: both planes get references together,
    // plane 1 as E and plane 2 as H, so the plane and cut choosers are hidden.
    ehFolder_ = UsedPlaneCount(slot) == 2;
    Cmb_Plane->clear();
    // One entry per used plane, entry n-1 naming plane n.
    for (int n = 1; n <= UsedPlaneCount(slot); ++n)
        Cmb_Plane->addItem(QString::number(n));
    for (QWidget* w : {static_cast<QWidget*>(Lab_Plane), static_cast<QWidget*>(Cmb_Plane),
                       static_cast<QWidget*>(Cmb_Cut)})
        w->setVisible(!ehFolder_);
    // Called here, after the list is filled, since refilling the list does not emit activated.
    ShowPlaneReference();
    CentreOnScreen(*this);
    Btn_Ok->setFocus();
}

// Both planes of a two-plane folder, otherwise the one in Cmb_Plane.
QList<int> TFrm_Reference::ChosenPlanes() const {
    if (ehFolder_)
        return {1, 2};
    return {Cmb_Plane->currentIndex() + 1};
}

// In a two-plane folder plane 1 is E and plane 2 is H; otherwise Cmb_Cut decides, its entry 1
// being H.
ReferenceCut TFrm_Reference::CutOf(int plane) const {
    if (ehFolder_)
        return plane == 1 ? ReferenceCut::E : ReferenceCut::H;
    return Cmb_Cut->currentIndex() == 1 ? ReferenceCut::H : ReferenceCut::E;
}

// Loads the chosen plane's stored reference into the controls, or the defaults when it has none.
void TFrm_Reference::ShowPlaneReference() {
    // A deck picked for another plane is forgotten: it belongs to the plane shown before.
    deckPath_.clear();
    Lab_Deck->clear();
    const TAntenna& antenna = *main_.Slots[main_.SelectedSlot];
    std::optional<TPlaneReference> reference;
    // The first chosen plane with a reference is loaded; in a two-plane folder plane 2's is used
    // when plane 1 has none.
    for (const int plane : ChosenPlanes()) {
        if (!reference)
            reference = PlaneReferenceOf(antenna.Plans[plane]);
    }
    const ReferenceModel defaults;
    // Without a reference the fields show a default ReferenceModel's values.
    const ReferenceModel m = reference ? reference->model : defaults;
    Txt_Length->setValue(m.length);
    Txt_Exponent->setValue(m.exponent);
    Txt_Elements->setValue(m.elements);
    Txt_Spacing->setValue(m.spacing);
    Txt_Phase->setValue(m.phaseDeg);
    Chk_DipoleElements->setChecked(m.element == ArrayElement::HalfWaveDipole);
    Txt_ApertureA->setValue(m.apertureA);
    Txt_ApertureB->setValue(m.apertureB);
    // A reference computed from a deck shows the deck entry, whatever its model holds.
    if (!reference)
        Cmb_Model->setCurrentIndex(EntryNone);
    else if (reference->source == TPlaneReference::Source::Nec)
        Cmb_Model->setCurrentIndex(EntryDeck);
    else
        Cmb_Model->setCurrentIndex(EntryOf(m));
    if (reference) {
        Lab_Deck->setText(reference->deckName);
        // The cut is taken from the reference only for a single plane; in a two-plane folder it
        // follows the plane number.
        if (!ehFolder_)
            Cmb_Cut->setCurrentIndex(reference->cut == ReferenceCut::H ? 1 : 0);
    }
    // A stored align angle selects the fixed-angle option with that angle; otherwise the peak is
    // aligned on MSP and the angle box is disabled and set to 0.
    const bool fixed = reference && reference->alignAngle;
    (fixed ? Opt_PeakAngle : Opt_PeakMsp)->setChecked(true);
    Txt_PeakAngle->setEnabled(fixed);
    Txt_PeakAngle->setValue(fixed ? *reference->alignAngle : 0.0);
    ShowModelParameters();
}

// Shows only the parameter fields the chosen entry uses.
void TFrm_Reference::ShowModelParameters() {
    const int entry = Cmb_Model->currentIndex();
    const bool dipole = entry == EntryDipole;
    const bool monopole = entry == EntryMonopole;
    const bool array = entry == EntryArray;
    const bool horn = entry == EntryHorn;
    const bool deck = entry == EntryDeck;
    // The length label's text differs for a monopole.
    Lab_Length->setText(Text(monopole ? 546 : 545));
    // The isotropic, fixed-length dipole and none entries show no parameter at all.
    const std::pair<QWidget*, bool> shown[] = {{Lab_Length, dipole || monopole},
                                               {Txt_Length, dipole || monopole},
                                               {Lab_Exponent, entry == EntryCosN},
                                               {Txt_Exponent, entry == EntryCosN},
                                               {Lab_Elements, array},
                                               {Txt_Elements, array},
                                               {Lab_Spacing, array},
                                               {Txt_Spacing, array},
                                               {Lab_Phase, array},
                                               {Txt_Phase, array},
                                               {Chk_DipoleElements, array},
                                               {Lab_ApertureA, horn},
                                               {Txt_ApertureA, horn},
                                               {Lab_ApertureB, horn},
                                               {Txt_ApertureB, horn},
                                               {Btn_Deck, deck},
                                               {Lab_Deck, deck}};
    for (const auto& [control, visible] : shown)
        control->setVisible(visible);
}

// The model of the chosen entry, built on a default ReferenceModel; the none and deck entries give
// no model.
std::optional<ReferenceModel> TFrm_Reference::ChosenModel() const {
    ReferenceModel m;
    switch (Cmb_Model->currentIndex()) {
    case EntryIsotropic:
        m.kind = ReferenceKind::Isotropic;
        break;
    case EntryShortDipole:
        // The dipole entries set no kind, keeping ReferenceModel's default one, and set only the
        // length.
        m.length = ShortDipoleLength;
        break;
    case EntryHalfWaveDipole:
        m.length = HalfWaveDipoleLength;
        break;
    case EntryDipole:
        m.length = Txt_Length->value();
        break;
    case EntryMonopole:
        m.kind = ReferenceKind::Monopole;
        m.length = Txt_Length->value();
        break;
    case EntryCosN:
        m.kind = ReferenceKind::CosN;
        m.exponent = Txt_Exponent->value();
        break;
    case EntryArray:
        m.kind = ReferenceKind::UniformArray;
        m.elements = Txt_Elements->value();
        m.spacing = Txt_Spacing->value();
        m.phaseDeg = Txt_Phase->value();
        m.element = Chk_DipoleElements->isChecked() ? ArrayElement::HalfWaveDipole
                                                    : ArrayElement::Isotropic;
        break;
    case EntryHorn:
        m.kind = ReferenceKind::Horn;
        m.apertureA = Txt_ApertureA->value();
        m.apertureB = Txt_ApertureB->value();
        break;
    default:
        return std::nullopt;
    }
    return m;
}

// Lets the user pick a deck file; cancelling keeps the deck chosen before.
void TFrm_Reference::Btn_DeckClick() {
    FileDialogRequest request;
    request.title = Text(544);
    // The filter text is the deck's caption followed by "(*.nec)|*.nec".
    request.filter = Text(544) + QStringLiteral("(*.nec)|*.nec");
    const QString path = main_.RunBrowsingDialog(request);
    if (path.isEmpty())
        return;
    deckPath_ = path;
    Lab_Deck->setText(QFileInfo(path).fileName());
}

// Applies the dialog's choice to each chosen plane and closes the dialog; a deck that is refused
// or fails leaves everything unchanged and the dialog open.
void TFrm_Reference::Btn_OkClick() {
    TAntenna& antenna = *main_.Slots[main_.SelectedSlot];
    const QList<int> planes = ChosenPlanes();
    const int entry = Cmb_Model->currentIndex();
    std::optional<NecRun> run;
    // The first chosen plane decides whether a deck reference was already computed.
    const std::optional<TPlaneReference> current = PlaneReferenceOf(antenna.Plans[planes.first()]);
    const bool computed = current && current->source == TPlaneReference::Source::Nec;
    // A deck is asked for when none was chosen and none was computed before.
    if (entry == EntryDeck && deckPath_.isEmpty() && !computed) {
        Btn_DeckClick();
        // The user cancelled the file dialog: nothing is applied.
        if (deckPath_.isEmpty())
            return;
    }
    if (entry == EntryDeck && !deckPath_.isEmpty()) {
        // The deck runs before anything changes: a failure leaves the
        // folder's reference as it was.
        run = RunNecDeck(deckPath_);
        // run has just been set, so dereferencing it here holds.
        if (run->failure != NecFailure::None) {
            MessageBox(NecFailureMessage(deckPath_, *run), Text(250), MB_OK | MB_ICONWARNING);
            return;
        }
        // What of the deck the reference leaves out: its other frequencies,
        // the lower half space under a ground.
        const QString notice = NecRunNotice(deckPath_, *run);
        if (!notice.isEmpty())
            MessageBox(notice, Text(250), MB_OK | MB_ICONINFORMATION);
    }
    // From here on each chosen plane gets the same choice, with its own cut.
    for (const int plane : planes) {
        TPlan& plan = antenna.Plans[plane];
        if (entry == EntryNone) {
            // The none entry removes the plane's reference.
            ClearPlaneReference(plan);
            continue;
        }
        TPlaneReference reference;
        if (entry == EntryDeck) {
            const std::optional<TPlaneReference> previous = PlaneReferenceOf(plan);
            if (run) {
                reference.source = TPlaneReference::Source::Nec;
                reference.deckName = QFileInfo(deckPath_).fileName();
                // Each plane takes the run's levels of its own cut, so one run of the deck serves
                // both planes of a two-plane folder.
                reference.necLevels = CutOf(plane) == ReferenceCut::E ? run->cuts.e : run->cuts.h;
            } else if (previous && previous->source == TPlaneReference::Source::Nec) {
                // No new deck: the cut computed before stays, newly aligned.
                reference = *previous;
            } else {
                // Deck entry with no new run and no earlier computed reference on this plane: the
                // plane is left as it is.
                continue;
            }
        } else {
            // ChosenModel is empty only for the none and deck entries, both handled above, so the
            // model is there.
            reference.model = *ChosenModel();
        }
        // The cut is stored on the reference and on its model alike.
        reference.cut = CutOf(plane);
        reference.model.cut = reference.cut;
        // Left unchecked, alignAngle stays empty and the peak aligns on MSP.
        if (Opt_PeakAngle->isChecked())
            reference.alignAngle = Txt_PeakAngle->value();
        SetPlaneReference(plan, reference);
    }
    // Once past the deck step the folder is marked modified, the tab's size is adjusted and the
    // graph is redrawn.
    antenna.Modified = true;
    main_.AjusterTailleTab_Ant();
    main_.RedrawGraph();
    // An open Metrics window is refilled so its reference rows show the new references.
    if (main_.Frm_Metrics && main_.Frm_Metrics->isVisible())
        main_.Frm_Metrics->ShowFolder(&antenna, main_.SelectedSlot);
    accept();
}

// The menu item's check state decides whether the graph draws references.
void TFrm_Main::Mnu_ReferencesClick() {
    GraphAnt1->ReferencesShown = Mnu_References->isChecked();
    RedrawGraph();
}
