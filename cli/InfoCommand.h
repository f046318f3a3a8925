#pragma once

#include <QStringList>

class MessagesToStandardError;

// `orbitscan info FILE... [--json]`: the report of each file on standard
// output, as text or as one JSON document. A file that cannot be read is told
// on standard error (and, in JSON, listed with its reason) and the others are
// still reported. 0 when every file was read, else 1.
int RunInfo(const QStringList& files, bool json, MessagesToStandardError& messages);
