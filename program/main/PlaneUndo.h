#pragma once

#include "antenna/Antenna.h"

#include <deque>
#include <optional>

// What Edit > Undo brings back: a plane as it was before a change (deleted,
// turned by Set MSL Position, overwritten by a store), with its folder as it
// was then. The newest change comes back first; the oldest are dropped past
// Depth.
//
// A change comes back only over the plane it made: once anything else has
// changed the plane since (a revolution stored into it, a reference, a gain),
// bringing back the older state would lose the newer one. And a folder reads
// unmodified after an undo only when it was so before the change and nothing
// else in it has changed since (another plane, its texts).
class TPlaneUndo {
public:
    static constexpr int Depth = 20;

    struct Entry {
        int Slot = 0;
        int Plane = 0;
        // The folder before the change: the plane to bring back, the texts and
        // other planes the folder must still hold to read unmodified again.
        TAntenna Folder;
        // Whether the folder differed from its file before the change.
        bool Modified = false;
        // The plane as the change left it.
        TPlan After;
        // A store that overwrote the plane: the revolution it took from the
        // acquisition slot, given back there when the store is undone.
        std::optional<TPlan> Acquisition;

        const TPlan& Before() const { return Folder.Plans[Plane]; }
    };

    // Keeps the folder as it is now, before a change to one of its planes.
    void Remember(int slot, int plane, const TAntenna& folder);
    // The change just remembered is done (or has gone on, as a drag does):
    // what it made of the plane.
    void Recorded(int slot, int plane, const TPlan& after);
    // The change just remembered is a store: the revolution it took.
    void RecordedStore(const TPlan& acquisition);

    // The newest change, left in place; null when there is none.
    const Entry* Newest() const { return entries_.empty() ? nullptr : &entries_.back(); }
    std::optional<Entry> Take();
    bool Empty() const { return entries_.empty(); }
    // The folder's antenna was replaced or emptied: its changes cannot come back.
    void ForgetFolder(int slot);
    // The plane changed in a way Undo does not know: its earlier states
    // cannot come back.
    void ForgetPlane(int slot, int plane);
    // The folder was saved: undoing a change now makes it differ from its file.
    void FolderSaved(int slot);

private:
    std::deque<Entry> entries_;
};

// Whether two planes hold the same pattern as a file keeps it: levels,
// measurements, date, attenuation and extra blocks, bit for bit. How a plane
// is shown (visible, selected, its colour) is no part of it.
bool SameRecordedPlane(const TPlan& a, const TPlan& b);

// Whether two antennas hold the same as a file keeps it: their texts, extra
// blocks and every plane.
bool SameRecordedFolder(const TAntenna& a, const TAntenna& b);
