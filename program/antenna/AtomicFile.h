#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Writes a file in one piece. write() fills a temporary file in the target's
// folder, which takes the target's place only once write() has succeeded and
// every byte reached the disk (fsync succeeded); on any failure the temporary
// file goes and the previous file stays byte for byte as it was. An existing
// target that may not be written is not replaced.
bool WriteFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write);

// The same for a file whose bytes are all known beforehand.
bool WriteBytesAtomically(const QString& fileName, const QByteArray& bytes);
