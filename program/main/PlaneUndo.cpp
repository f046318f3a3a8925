#include "PlaneUndo.h"

#include <algorithm>

void TPlaneUndo::Remember(int slot, int plane, const TPlan& before, bool modified) {
    entries_.push_back({slot, plane, before, modified});
    if (entries_.size() > Depth)
        entries_.pop_front();
}

std::optional<TPlaneUndo::Entry> TPlaneUndo::Take() {
    if (entries_.empty())
        return std::nullopt;
    Entry last = std::move(entries_.back());
    entries_.pop_back();
    return last;
}

void TPlaneUndo::ForgetFolder(int slot) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [slot](const Entry& e) { return e.Slot == slot; }),
                   entries_.end());
}

void TPlaneUndo::FolderSaved(int slot) {
    for (Entry& e : entries_)
        if (e.Slot == slot)
            e.Modified = true;
}
