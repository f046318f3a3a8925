#include "Textes.h"

#include "StringTable.h"

#include <QFile>

#include <array>
#include <mutex>

int LanguageOffset = 0;

namespace {

constexpr int LanguageSpan = 1000;

constexpr std::array<const char*, 5> LanguageResources = {":/strings/en.txt", ":/strings/fr.txt",
                                                          ":/strings/es.txt", ":/strings/it.txt",
                                                          ":/strings/pt.txt"};

// One language's table, read from its resource the first time a text of that
// language is asked for: a start reads only the language it shows.
const StringTable& LanguageTable(std::size_t language) {
    static std::array<StringTable, LanguageResources.size()> tables;
    static std::array<std::once_flag, LanguageResources.size()> read;
    std::call_once(read[language], [language] {
        QFile file(QString::fromLatin1(LanguageResources[language]));
        if (file.open(QIODevice::ReadOnly))
            tables[language] = ParseStringTable(file.readAll());
    });
    return tables[language];
}

} // namespace

QString LoadString(int id) {
    if (id < 0 || id >= LanguageSpan * int(LanguageResources.size()))
        return QString();
    return LanguageTable(std::size_t(id / LanguageSpan)).value(id % LanguageSpan);
}

QString Text(int baseNumber) {
    return LoadString(LanguageOffset + baseNumber);
}

QString TextAt(int offset, int baseNumber) {
    return LoadString(offset + baseNumber);
}
