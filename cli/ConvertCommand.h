#pragma once

#include <QString>

class MessagesToStandardError;

// `orbitscan convert IN OUT`: reads IN as the program opens it and writes OUT
// in the format its extension names. 0 when OUT was written, else 1 (and any
// earlier OUT stays as it was).
int RunConvert(const QString& input, const QString& output, MessagesToStandardError& messages);
