#pragma once

#include "antenna/Antenna.h"

#include <QString>

#include <memory>
#include <optional>

class MessagesToStandardError;

// An antenna file as the program opens it from folder 1 (File > Open, or its
// name on the program's command line): read by the program's readers, every
// format they know; one or two patterns stay in folder 1 (slot 2), more go
// to folder 5 (slot 6) with that folder's colours; every pattern is shown.
struct OpenedAntenna {
    std::unique_ptr<TAntenna> antenna;
    int slot = 0;
};

// Nothing when the file cannot be read: the reason has then been written on
// standard error.
std::optional<OpenedAntenna> ReadAntennaFile(const QString& fileName,
                                             MessagesToStandardError& messages);
