#pragma once

#include "antenna/Antenna.h"

#include <deque>
#include <optional>

// What Edit > Undo brings back: a plane as it was before a change (deleted,
// turned by Set MSL Position, overwritten by a store), with its folder's
// Modified state from before the change. The newest change comes back first;
// the oldest are dropped past Depth.
class TPlaneUndo {
public:
    static constexpr int Depth = 20;

    struct Entry {
        int Slot = 0;
        int Plane = 0;
        TPlan Before;
        bool Modified = false;
    };

    void Remember(int slot, int plane, const TPlan& before, bool modified);
    std::optional<Entry> Take();
    bool Empty() const { return entries_.empty(); }
    // The folder's antenna was replaced or emptied: its changes cannot come back.
    void ForgetFolder(int slot);
    // The folder was saved: undoing a change now makes it differ from its file.
    void FolderSaved(int slot);

private:
    std::deque<Entry> entries_;
};
