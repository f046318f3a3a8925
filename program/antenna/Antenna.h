#pragma once

#include "OneBasedArray.h"
#include "PlaneColors.h"
#include "ReadFailure.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>

constexpr int AngleCount = 360;

// One radiation pattern: 360 received levels in dB, one per degree, with its
// measurements and display state. The fields mirror the antenna file's plane
// record, reserved values included.
class TPlan {
public:
    bool Empty = false;
    std::uint8_t Reserved = 0; // kept as read from a file, never used
    QString DateTime;
    float Attenuation = 0.0f;
    float Data[AngleCount] = {};
    float MSL = 0.0f;
    std::uint32_t Reserved1 = 0; // written and read with the file, never used
    std::uint32_t Reserved2 = 0;
    std::int32_t MSP = 0;
    float HalfPower1 = 0.0f;
    float HalfPower2 = 0.0f;
    bool Selected = false;
    TColor Color = 0;
    bool Visible = false;
    // Named extra blocks kept with the plane (see AntennaExtras.h).
    QJsonObject Extras;

    // Drawn in the views: holds a pattern and is not hidden.
    bool Shown() const { return Visible && !Empty; }
};

using TPlans = OneBasedArray<TPlan, PlaneCount>;

// The parts of an antenna file's extra data that this version does not read,
// kept to be written back as read (see AntennaExtras.h): the root keys of its
// document beside its own, and the blocks of later versions byte for byte.
struct TUnreadExtras {
    QJsonObject RootKeys;
    QByteArray LaterBlocks;
};

// One antenna: its file identity, four descriptive texts and eight owned planes.
class TAntenna {
public:
    bool Modified = false;
    bool Untitled = false;
    bool Empty = false;
    QString FileName;
    bool ReadOnly = false;
    QString AntennaType;
    QString Description; // lines separated by CR LF
    QString Author;
    QString Comments; // lines separated by CR LF
    TPlans Plans;
    bool EHPlanes = false;
    std::int32_t PlanCount = 0;
    // Named extra blocks kept with the whole antenna (see AntennaExtras.h).
    QJsonObject Extras;
    TUnreadExtras UnreadExtras;

    // A new record starts zeroed; every creator resets it at once.
    static TAntenna* Create();
    // Frees the record and its planes; harmless on no record.
    static void Release(TAntenna* antenna);

    // Back to an empty, untitled antenna named fileName for the given slot.
    // owner is accepted for the callers' sake and not used.
    void Reset(const void* owner, const QString& fileName, int slot);
    // Gives the slot's used planes their colours from the plane colour table.
    void AssignColors(int slot);

    // Binary antenna file: 0 read, 1 not an antenna file, 2 the file cannot be
    // opened or read, 3 an antenna file that is damaged. A damaged file's
    // reason goes to why when given, as for the text import.
    int LoadFromFile(const QString& fileName, TReadFailure* why = nullptr);
    // Exported text file: 0 read, 2 read error, 3 format error, 4 other failure.
    int ImportText(const QString& fileName, TReadFailure* why = nullptr);
};

// Empties a plane: zero levels, MSL -30, no measurements, no extra blocks,
// hidden, unselected. The colour and the reserved byte stay.
void ClearPlan(TPlan& plan);

// Number of planes a slot uses: 1 for the acquisition slot, 2 for the E/H
// folders (slots 2..5), 8 for the phased-array folders (slots 6 and 7).
int UsedPlaneCount(int slot);
