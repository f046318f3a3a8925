#pragma once

class TAntenna;
class TGraphAnt;

// The main window's side of the settings dialogs (Preferences and the two
// colour windows), as those dialogs see it.
class TSettingsHost {
public:
    virtual ~TSettingsHost() = default;
    // The antenna record of slot 1..7 and the slot of the selected folder.
    virtual TAntenna* SlotAntenna(int slot) const = 0;
    virtual int CurrentSlot() const = 0;
    virtual TGraphAnt& Graph() const = 0;
    virtual void RedrawGraph() = 0;
    virtual void ClearSelection() = 0;
    virtual void ReleaseCursor() = 0;
    // Captions, menus, hints and help file in the language at this offset.
    virtual void ApplyLanguage(int offset) = 0;
};
