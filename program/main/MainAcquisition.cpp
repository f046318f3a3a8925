/*
 * Connects the window to the module and runs acquisitions. Menu and button handlers switch between
 * idle, connected and running control sets. While connected, Timer_Affichage reads the module
 * every 2000 ms, or every 100 ms during a run. Each reading is passed through ApplyReading into
 * Acquisition and slot 1, and Revolutions decides when a run ends. A run can end at its last
 * revolution (EndAcquisition), by Stop (LeaveRun then StopMotor), or by a failed module call
 * (CommunicationFailure). Every end path puts StartAngle back to NoRun, and a failure also leaves
 * Connected false.
 */
#include "Main.h"

#include "antenna/Measurements.h"
#include "connect/Commport.h"
#include "connect/Connect.h"
#include "connect/LinkCall.h"
#include "connect/Wait.h"
#include "graph/Tkwgant.h"
#include "main/Store.h"
#include "main/TabControl.h"
#include "platform/MessageBox.h"
#include "platform/Rounding.h"
#include "platform/Textes.h"
#include "settings/AveragingSettings.h"
#include "settings/Config.h"

#include "Daq.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Idle reading period; a run reads every RunIntervalMs instead.
constexpr int IdleIntervalMs = 2000;
constexpr int RunIntervalMs = 100;
// Argument of a reading that carries nothing the program uses.
constexpr int ReadingMode = 333;

} // namespace

// Zero stops the timer rather than starting it with a zero period, which in QTimer would fire on
// every idle pass of the event loop.
void TFrm_Main::SetTimerInterval(int ms) {
    if (ms == 0)
        Timer_Affichage->stop();
    else
        Timer_Affichage->start(ms);
}

// The panel text is the only record of the attenuation; text that is not a number reads as 0
// through QString::toInt.
int TFrm_Main::ShownAttenuation() const {
    return Pan_Attenu->text().toInt();
}

void TFrm_Main::SetBusyPointer(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// Connect and port selection take the opposite state, so they can be used only while the
// acquisition controls are off.
void TFrm_Main::EnableAcquisitionControls(bool on) {
    QWidget* const controls[] = {SBtn_Start, SBtn_Offset, Btn_Reset,  SBtn_Att_mm,
                                 SBtn_Att_m, SBtn_Att_p,  Sbtn_Att_pp};
    for (QWidget* control : controls)
        control->setEnabled(on);
    for (QAction* item : {Mnu_Start, Mnu_Offset, Mnu_Reset, Mnu_Disconnect})
        item->setEnabled(on);
    Mnu_Connect->setEnabled(!on);
    Mnu_CommPort->setEnabled(!on);
}

// Only enables; the run start disables these same controls. View buttons are then narrowed by
// Update_SBtn_View_Enabled.
void TFrm_Main::EnableIdleControls() {
    QWidget* const controls[] = {SBtn_Open,      Sbtn_Info, SBtn_Save, SBtn_Print,  SBtn_2D,
                                 SBtn_Cartesian, SBtn_EH,   SBtn_3D,   SBtn_Cursor, Pan_Attenu,
                                 Pan_Ant1,       Pan_Ant2,  Tab_Ant};
    for (QWidget* control : controls)
        control->setEnabled(true);
    for (QMenu* menu : {Mnu_File, Mnu_Edit, Mnu_View, Mnu_Options, Mnu_Help})
        menu->menuAction()->setEnabled(true);
    Update_SBtn_View_Enabled();
}

// StopAcquisition sends its motor commands only while Connected, and a failed one calls
// CommunicationFailure, which clears Connected; comparing the flag before and after detects that.
void TFrm_Main::SetConnected() {
    PaintStateImages(true);
    NeedlePending = true;
    const bool linked = Connected;
    StopAcquisition();
    // The stop commands found the module lost: the failure has left the
    // window disconnected, and it stays so.
    if (linked && !Connected)
        return;
    EnableAcquisitionControls(true);
    // The view in which the connection came keeps its locks.
    ApplyViewEnabling();
}

// Stops the timer completely (not the idle period), so nothing reads until a new connection starts
// it again.
void TFrm_Main::SetDisconnected() {
    Connected = false;
    SetTimerInterval(0);
    PaintStateImages(false);
    Mnu_Stop->setEnabled(false);
    EnableAcquisitionControls(false);
    NeedlePending = false;
    RedrawGraph();
    Lab_AffSignal->clear();
    Lab_AffPosition->clear();
    Update_SBtn_View_Enabled();
}

// The interface reset is sent before the window is marked disconnected. LeaveRun runs before the
// modal question, so the window is already idle while the question is shown. Retry goes straight
// back into the connection dialog's yes path.
void TFrm_Main::CommunicationFailure() {
    ModuleCall(Reset_Interface);
    SetDisconnected();
    // A run cannot go on without its module: whatever the answer, the window
    // is back in its idle state, and the part of the revolution recorded so
    // far stays in the acquisition slot.
    if (Acquisition.StartAngle != TAcquisitionState::NoRun)
        LeaveRun();
    const int answer = MessageBox(Text(262), Text(250), MB_RETRYCANCEL | MB_ICONWARNING);
    // What the run completed is settled before a new connection begins.
    OfferCompleteRevolutions();
    if (answer == IDRETRY)
        Frm_Connect->Btn_YesClick();
}

// Selection, cursor and any pending redraw are settled before the modal connect dialog takes over.
void TFrm_Main::Mnu_ConnectClick() {
    ClearSelection();
    ReleaseCursor();
    if (RedrawNeeded)
        RedrawGraph();
    Frm_Connect->exec();
}

// The reset command goes out only on a live link, but the link is released and the window
// disconnected in every case.
void TFrm_Main::Mnu_DisconnectClick() {
    if (Connected)
        ModuleCall(Reset_Interface);
    ReleaseModuleLink();
    SetDisconnected();
}

void TFrm_Main::Mnu_CommPortClick() {
    // Made when first asked for, not at start.
    if (!Frm_CommPort)
        Frm_CommPort = new TFrm_CommPort(this);
    Frm_CommPort->exec();
}

// Runs as the menu opens. It re-enables these items only while Start is enabled, that is,
// connected and not running, and never disables them here. Store follows whether plan 1 of slot 1
// holds data.
void TFrm_Main::Mnu_DaqClick() {
    if (Connected && Mnu_Start->isEnabled()) {
        Mnu_Disconnect->setEnabled(true);
        Mnu_Reset->setEnabled(true);
        Mnu_Offset->setEnabled(true);
    }
    Mnu_Store->setEnabled(!Slots[1]->Plans[1].Empty);
}

// Readouts are updated only if the tick left the link up, because a failure inside AcquisitionTick
// disconnects.
void TFrm_Main::Timer_AffichageTimer() {
    if (!Connected) {
        Lab_AffSignal->clear();
        Lab_AffPosition->clear();
        SetTimerInterval(0);
        return;
    }
    // A print job lets window messages run while the graph control draws in
    // print geometry: a reading then could redraw the screen picture with it,
    // or ask about a communication failure in the middle of the job. The
    // next tick reads (no run is under way: printing is an idle command).
    // Nor does a tick read while another command waits for the module: it
    // would wait in turn, and a lost module would fail twice.
    if (GraphAnt1->PrintMode || LinkCallUnderWay())
        return;
    AcquisitionTick();
    if (Connected) {
        Lab_AffSignal->setText(FormatOneDecimal(Acquisition.ShownLevel));
        Lab_AffPosition->setText(QString::number(Acquisition.ShownPosition));
    }
}

// Events are processed after each reading so the window stays responsive during a 100 ms run;
// handlers may therefore run inside a tick.
void TFrm_Main::AcquisitionTick() {
    float level = 0.0f;
    int position = 0;
    if (Connected && ReadModule(level, position))
        ApplyModuleReading(level, position);
    QCoreApplication::processEvents();
}

// Position and level are saved before ApplyReading changes Acquisition, because RevolutionEnded
// compares the new state with them. In the 2D view (ViewMode 1) each accepted reading moves the
// needle.
void TFrm_Main::ApplyModuleReading(float level, int position) {
    const bool twoDView = ViewMode == 1;
    const int previous = Acquisition.ShownPosition;
    const float previousLevel = Acquisition.ShownLevel;
    const TReadingOutcome outcome = ApplyReading(Acquisition, *Slots[1], twoDView, level, position,
                                                 static_cast<float>(ShownAttenuation()));
    if (outcome.Accepted) {
        if (twoDView) {
            NeedlePending = true;
            RedrawNeeded = true;
        }
        if (outcome.SampleStored) {
            SamplePending = true;
            RedrawNeeded = true;
        }
        Revolutions.NoteReading(Acquisition, RunClock.elapsed());
        if (outcome.RevolutionComplete &&
            Revolutions.RevolutionEnded(*Slots[1], Acquisition, previous, previousLevel))
            EndAcquisition();
        else
            ShowRunStatus();
        if (RedrawNeeded)
            RedrawGraph();
    }
}

// FirstTick is set again by LeaveRun, so the first reading after a run re-enables the acquisition
// controls in the 2D view. ModuleCall returns nonzero on success. The result is false only after a
// failure has already been handled.
bool TFrm_Main::ReadModule(float& level, int& position) {
    if (FirstTick) {
        if (ViewMode == 1)
            EnableAcquisitionControls(true);
        FirstTick = false;
    }
    // A failed reading leaves whatever the library wrote: it is not applied.
    int scratch = 0;
    // The third output is received into scratch and dropped.
    if (ModuleCall(LireAntenne, &level, ReadingMode, &scratch, &position) != 0)
        return true;
    CommunicationFailure();
    return false;
}

// Start and Stop are switched first, so a second click cannot start again while the question is
// open.
void TFrm_Main::Mnu_StartClick() {
    QCoreApplication::processEvents();
    SBtn_Start->setEnabled(false);
    Mnu_Start->setEnabled(false);
    SBtn_Stop->setEnabled(true);
    Mnu_Stop->setEnabled(true);
    ClearSelection();
    ReleaseCursor();
    SBtn_Offset->setChecked(false);
    Mnu_Offset->setChecked(false);
    GraphAnt1->unsetCursor();
    GraphAnt1->setEnabled(false);

    // If plan 1 already holds data: Cancel abandons, Yes abandons when the store dialog returns
    // false, and No goes on and overwrites it. On abandon, Start comes back only while connected.
    if (!Slots[1]->Plans[1].Empty) {
        const int answer = MessageBox(Text(258), Text(250), MB_YESNOCANCEL | MB_ICONWARNING);
        const bool abandon = answer == IDCANCEL || (answer == IDYES && !RunStoreDialog(*this));
        if (abandon) {
            SBtn_Stop->setEnabled(false);
            Mnu_Stop->setEnabled(false);
            if (Connected) {
                SBtn_Start->setEnabled(true);
                Mnu_Start->setEnabled(true);
            }
            GraphAnt1->setEnabled(true);
            return;
        }
    }

    // Slot 1 is cleared before the run's start angle and revolution count are taken. RunClock
    // feeds the seconds-left estimate in ShowRunStatus.
    Slots[1]->Reset(this, QString(), 1);
    ForgetFolderChanges(1);
    RunStartAngle = ::RunStartAngle(Acquisition);
    Revolutions.Begin(RevolutionsPerAcquisition);
    RunClock.start();
    ShowRunStatus();

    QWidget* const runDisabled[] = {
        SBtn_Open,  Sbtn_Info,  SBtn_Save,   SBtn_Print,  SBtn_2D,    SBtn_Cartesian,
        SBtn_EH,    SBtn_3D,    SBtn_Cursor, SBtn_Offset, Pan_Attenu, SBtn_Att_mm,
        SBtn_Att_m, SBtn_Att_p, Sbtn_Att_pp, Btn_Reset,   Pan_Ant1,   Tab_Ant};
    for (QWidget* control : runDisabled)
        control->setEnabled(false);
    for (int row = 1; row <= PlaneCount; ++row)
        SBtn_Ant_View[1][row]->setEnabled(false);
    // The second antenna panel and its view buttons are locked only when that panel is shown.
    if (Pan_Ant2->isVisible()) {
        Pan_Ant2->setEnabled(false);
        for (int row = 1; row <= PlaneCount; ++row)
            SBtn_Ant_View[2][row]->setEnabled(false);
    }
    for (QMenu* menu : {Mnu_File, Mnu_Edit, Mnu_View, Mnu_Options, Mnu_Help})
        menu->menuAction()->setEnabled(false);
    for (QAction* item : {Mnu_Disconnect, Mnu_Offset, Mnu_Store, Mnu_Reset})
        item->setEnabled(false);

    // Motor command 1 carries the offset, and a result of 0 means failure. Without a link no
    // command is sent and the run still starts; the first tick then stops the timer because it
    // finds the window disconnected.
    if (Connected && ModuleCall(CommandeMoteur, 1, Acquisition.Offset) == 0) {
        // The failure has ended the run before it began.
        CommunicationFailure();
        return;
    }
    SetTimerInterval(RunIntervalMs);
    RedrawGraph();
}

// Called when the last revolution completes. StartAngle is set to NoRun before ShowRunStatus, so
// the status label clears. The store dialog comes last, once the window is back in its idle state.
void TFrm_Main::EndAcquisition() {
    SetTimerInterval(IdleIntervalMs);
    GraphAnt1->setEnabled(true);
    SBtn_Stop->setEnabled(false);
    Mnu_Stop->setEnabled(false);
    if (Connected)
        EnableAcquisitionControls(true);
    Acquisition.Recording = false;
    Acquisition.Offset = 0;
    GraphAnt1->ClearMarker();
    GraphAnt1->unsetCursor();
    Acquisition.StartAngle = TAcquisitionState::NoRun;
    Revolutions.Clear();
    ShowRunStatus();
    EnableIdleControls();
    RedrawGraph();
    RunStoreDialog(*this);
}

// The status shows only during a run of more than one revolution. A negative seconds-left value
// means no estimate yet, and then only the count is shown.
void TFrm_Main::ShowRunStatus() {
    if (Revolutions.Target() <= 1 || Acquisition.StartAngle == TAcquisitionState::NoRun) {
        Lab_RunStatus->clear();
        return;
    }
    QString text = Text(574).arg(Revolutions.Current()).arg(Revolutions.Target());
    const double secondsLeft = Revolutions.SecondsLeft(Acquisition, RunClock.elapsed());
    if (secondsLeft >= 0.0)
        text += QStringLiteral(", ") + Text(575).arg(qRound(secondsLeft));
    Lab_RunStatus->setText(text);
}

void TFrm_Main::Mnu_StopClick() {
    SetTimerInterval(IdleIntervalMs);
    LeaveRun();
    // The revolution under way is discarded; the complete ones of a run of
    // several are offered once the motor has stopped (or by the failure
    // that stopping it met).
    Slots[1]->Reset(this, QString(), 1);
    ForgetFolderChanges(1);
    StopMotor();
    OfferCompleteRevolutions();
}

// Unlike Stop, this keeps whatever slot 1 holds.
void TFrm_Main::StopAcquisition() {
    SetTimerInterval(IdleIntervalMs);
    LeaveRun();
    StopMotor();
}

// The stored complete revolutions are replaced only when the abandoned run completed at least one,
// so an empty result does not wipe an earlier set.
void TFrm_Main::LeaveRun() {
    TCompleteRevolutions complete = Revolutions.Abandon(Acquisition, Slots[1]->Plans[1]);
    if (complete.Count() > 0)
        CompleteRevolutions = std::move(complete);
    Acquisition.Recording = false;
    Acquisition.StartAngle = TAcquisitionState::NoRun;
    ShowRunStatus();
    GraphAnt1->setEnabled(true);
    GraphAnt1->ClearMarker();
    Acquisition.Offset = 0;
    FirstTick = true;
    RedrawGraph();
    SBtn_Stop->setEnabled(false);
    Mnu_Stop->setEnabled(false);
    EnableIdleControls();
}

// Connected is checked again before the second command: a failed first command disconnects, so the
// failure dialog appears at most once.
void TFrm_Main::StopMotor() {
    if (Connected && ModuleCall(CommandePause, 0) == 0)
        CommunicationFailure();
    if (Connected && ModuleCall(CommandeMoteur, 0, 0) == 0)
        CommunicationFailure();
}

// Enters offset picking. The offset is zeroed and the marker cleared so the graph shows raw
// positions, and the cross cursor marks the mode.
void TFrm_Main::Mnu_OffsetClick() {
    ClearSelection();
    ReleaseCursor();
    Acquisition.Offset = 0;
    GraphAnt1->ClearMarker();
    Mnu_Offset->setChecked(true);
    SBtn_Offset->setChecked(true);
    GraphAnt1->setCursor(Qt::CrossCursor);
    RedrawGraph();
}

// Offset is the clicked angle minus the shown position; adding 360 keeps the sum positive. For
// example, theta 30 with position 350 gives 30+360-350 = 40. The marker is placed at offset plus
// position, which is the clicked angle up to whole turns.
void TFrm_Main::SetOffsetAt(int x, int y) {
    const int theta = AntennaAngleAt(x, y);
    Acquisition.Offset = ModRound(360, theta + 360 - Acquisition.ShownPosition);
    GraphAnt1->SetMarker(static_cast<float>(Acquisition.Offset + Acquisition.ShownPosition));
    RedrawNeeded = true;
    SBtn_Offset->setChecked(false);
    Mnu_Offset->setChecked(false);
    GraphAnt1->unsetCursor();
    RedrawGraph();
}

// The current raw position becomes the reference, so positions are measured from here, and any
// offset is dropped.
void TFrm_Main::Btn_ResetClick() {
    Acquisition.PositionReference = Acquisition.RawPosition;
    Acquisition.Offset = 0;
    GraphAnt1->ClearMarker();
    ClearSelection();
    ReleaseCursor();
    RedrawGraph();
}

// The panel is updated before the module call, whatever its result.
void TFrm_Main::AttenuationClick(TAttenuationStep step) {
    const int attenuation = AttenuationAfter(step, ShownAttenuation());
    Pan_Attenu->setText(QString::number(attenuation));
    if (ModuleCall(SetAttenuation, attenuation) == 0)
        CommunicationFailure();
}

// Both dialogs are created once, here; the connect dialog is given the wait dialog and the main
// window. Each menu item and its toolbar or push button share one handler.
void TFrm_Main::ConnectAcquisitionCommands() {
    Frm_Wait = new TFrm_Wait(this);
    Frm_Connect = new TFrm_Connect(*this, *Frm_Wait, this);

    connect(Timer_Affichage, &QTimer::timeout, this, &TFrm_Main::Timer_AffichageTimer);
    connect(Mnu_Daq, &QMenu::aboutToShow, this, &TFrm_Main::Mnu_DaqClick);
    connect(Mnu_Connect, &QAction::triggered, this, &TFrm_Main::Mnu_ConnectClick);
    connect(Mnu_Disconnect, &QAction::triggered, this, &TFrm_Main::Mnu_DisconnectClick);
    connect(Mnu_CommPort, &QAction::triggered, this, &TFrm_Main::Mnu_CommPortClick);
    connect(Mnu_Start, &QAction::triggered, this, &TFrm_Main::Mnu_StartClick);
    connect(SBtn_Start, &QToolButton::clicked, this, &TFrm_Main::Mnu_StartClick);
    connect(Mnu_Stop, &QAction::triggered, this, &TFrm_Main::Mnu_StopClick);
    connect(SBtn_Stop, &QToolButton::clicked, this, &TFrm_Main::Mnu_StopClick);
    connect(Mnu_Offset, &QAction::triggered, this, &TFrm_Main::Mnu_OffsetClick);
    connect(SBtn_Offset, &QToolButton::clicked, this, &TFrm_Main::Mnu_OffsetClick);
    connect(Mnu_Reset, &QAction::triggered, this, &TFrm_Main::Btn_ResetClick);
    connect(Btn_Reset, &QPushButton::clicked, this, &TFrm_Main::Btn_ResetClick);
    connect(Mnu_Store, &QAction::triggered, this, [this] { RunStoreDialog(*this); });
    connect(Mnu_Store2, &QAction::triggered, this, [this] { RunStoreDialog(*this); });
    // Each attenuation button is bound to its step in the loop below.
    const std::pair<QToolButton*, TAttenuationStep> steps[] = {
        {SBtn_Att_mm, TAttenuationStep::DownTen},
        {SBtn_Att_m, TAttenuationStep::DownOne},
        {SBtn_Att_p, TAttenuationStep::UpOne},
        {Sbtn_Att_pp, TAttenuationStep::UpTen},
    };
    // No structured binding here: clang 14 cannot capture one in a lambda.
    for (const auto& entry : steps) {
        // The step is copied into a local so the lambda can capture it by value.
        const TAttenuationStep step = entry.second;
        connect(entry.first, &QToolButton::clicked, this, [this, step] { AttenuationClick(step); });
    }
}
