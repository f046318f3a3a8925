/*
 * Keeps a bounded stack of plane changes for Undo. Remember copies the folder before a change,
 * then Recorded, and for a store RecordedStore, fill in the newest entry once the change is made;
 * Take pops it for the undo. ForgetFolder, ForgetPlane and FolderSaved adjust the stored entries
 * when a folder changes outside Undo, and the two comparison functions tell whether a plane or
 * folder still holds what was remembered.
 */
#include "PlaneUndo.h"

#include <algorithm>
#include <cstring>

void TPlaneUndo::Remember(int slot, int plane, const TAntenna& folder) {
    Entry entry;
    entry.Slot = slot;
    entry.Plane = plane;
    // The whole folder is copied, not just the plane, so an undo can tell whether anything else in
    // it has changed since.
    entry.Folder = folder;
    entry.Modified = folder.Modified;
    // After starts as the plane before the change and holds that until Recorded replaces it.
    entry.After = folder.Plans[plane];
    entries_.push_back(std::move(entry));
    // With Depth 20, the twenty-first entry drops the oldest one.
    if (entries_.size() > Depth)
        entries_.pop_front();
}

void TPlaneUndo::Recorded(int slot, int plane, const TPlan& after) {
    // Only the newest entry is updated, and only when it is for the same slot and plane; a drag
    // that calls this repeatedly keeps overwriting After.
    if (!entries_.empty() && entries_.back().Slot == slot && entries_.back().Plane == plane)
        entries_.back().After = after;
}

void TPlaneUndo::RecordedStore(const TPlan& acquisition) {
    // No slot check here: it belongs right after the Remember of the store.
    if (!entries_.empty())
        entries_.back().Acquisition = acquisition;
}

std::optional<TPlaneUndo::Entry> TPlaneUndo::Take() {
    if (entries_.empty())
        return std::nullopt;
    // Moved out before pop_back, which destroys the element.
    Entry last = std::move(entries_.back());
    entries_.pop_back();
    return last;
}

void TPlaneUndo::ForgetFolder(int slot) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [slot](const Entry& e) { return e.Slot == slot; }),
                   entries_.end());
}

void TPlaneUndo::ForgetPlane(int slot, int plane) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [slot, plane](const Entry& e) {
                                      return e.Slot == slot && e.Plane == plane;
                                  }),
                   entries_.end());
}

void TPlaneUndo::FolderSaved(int slot) {
    // After a save the file holds the changed state, so bringing back the older one makes the
    // folder differ from its file.
    for (Entry& e : entries_)
        if (e.Slot == slot)
            e.Modified = true;
}

bool SameRecordedPlane(const TPlan& a, const TPlan& b) {
    // Bit for bit, so that a level that is not a number equals itself.
    const auto sameBits = [](const auto& x, const auto& y) {
        // Compares raw bytes: with == a level that is NaN would never equal itself.
        return std::memcmp(&x, &y, sizeof x) == 0;
    };
    return a.Empty == b.Empty && a.Reserved == b.Reserved && a.DateTime == b.DateTime &&
           sameBits(a.Attenuation, b.Attenuation) && sameBits(a.Data, b.Data) &&
           sameBits(a.MSL, b.MSL) && a.Reserved1 == b.Reserved1 && a.Reserved2 == b.Reserved2 &&
           a.MSP == b.MSP && sameBits(a.HalfPower1, b.HalfPower1) &&
           sameBits(a.HalfPower2, b.HalfPower2) && a.Extras == b.Extras;
}

bool SameRecordedFolder(const TAntenna& a, const TAntenna& b) {
    if (a.AntennaType != b.AntennaType || a.Description != b.Description || a.Author != b.Author ||
        a.Comments != b.Comments || a.Extras != b.Extras)
        return false;
    // Planes are numbered from 1 to PlaneCount.
    for (int plane = 1; plane <= PlaneCount; ++plane)
        if (!SameRecordedPlane(a.Plans[plane], b.Plans[plane]))
            return false;
    return true;
}
