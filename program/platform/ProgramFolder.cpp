/*
 * Locates the program's folder, which tests can override, and decides whether a path names one of
 * the files the program reads from there; names compare regardless of letter case, folders by
 * canonical path.
 */
#include "ProgramFolder.h"

#include "Textes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// Empty means no override.
QString& Override() {
    static QString folder;
    return folder;
}

const QLatin1String DefaultNamePrefix("Anten");
const QLatin1String DefaultNameSuffix(".ant");

// Files the program reads from its folder under a fixed name.
constexpr const char* FixedDataFiles[] = {"reset.com", "interfa.exe", "detector.dat",
                                          "Ant_Typ.Txt"};

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Needs the prefix, one or more ASCII digits, then the suffix: "anten12.ANT" matches, "Anten.ant"
// and "Anten1a.ant" do not.
bool IsDefaultAntennaName(const QString& name) {
    if (!name.startsWith(DefaultNamePrefix, Qt::CaseInsensitive) ||
        !name.endsWith(DefaultNameSuffix, Qt::CaseInsensitive))
        return false;
    const QStringView number =
        QStringView(name).sliced(DefaultNamePrefix.size(),
                                 name.size() - DefaultNamePrefix.size() - DefaultNameSuffix.size());
    return !number.isEmpty() && std::all_of(number.begin(), number.end(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The help file of each language in the string tables, text 123.
bool IsHelpFileName(const QString& name) {
    // Walks the language offsets 0, 1000, 2000 and so on until text 123 comes back empty, which
    // ends the loop; a language without a help name ends the search there.
    for (int offset = 0;; offset += 1000) {
        const QString help = TextAt(offset, 123);
        if (help.isEmpty())
            return false;
        if (SameName(help, name))
            return true;
    }
}

} // namespace

QString ProgramFolder() {
    if (!Override().isEmpty())
        return Override();
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString ProgramFile(const QString& name) {
    return QDir::toNativeSeparators(QDir(ProgramFolder()).filePath(name));
}

void SetProgramFolder(const QString& folder) {
    Override() = folder;
}

QString DefaultAntennaName(int slot) {
    // Slot 1 gives "Anten0.ant".
    return DefaultNamePrefix + QString::number(slot - 1) + DefaultNameSuffix;
}

bool IsProgramFolder(const QString& folder) {
    // canonicalPath is empty for a folder that does not exist, so such a folder never matches.
    const QString canonical = QDir(folder).canonicalPath();
    return !canonical.isEmpty() && canonical == QDir(ProgramFolder()).canonicalPath();
}

bool IsProgramDataFile(const QString& path) {
    const QFileInfo file(path);
    // Files outside the program's folder are never data files, whatever their name.
    if (!IsProgramFolder(file.absolutePath()))
        return false;
    const QString name = file.fileName();
    return IsDefaultAntennaName(name) || IsHelpFileName(name) ||
           std::any_of(std::begin(FixedDataFiles), std::end(FixedDataFiles),
                       [&name](const char* data) { return SameName(QLatin1String(data), name); });
}
