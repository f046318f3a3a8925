#include "Textes.h"

#include "StringTable.h"

#include <QFile>

int LanguageOffset = 0;

namespace {

struct LanguageFile {
    int offset;
    const char* resource;
};

constexpr LanguageFile LanguageFiles[] = {
    {0, ":/strings/en.txt"},    {1000, ":/strings/fr.txt"}, {2000, ":/strings/es.txt"},
    {3000, ":/strings/it.txt"}, {4000, ":/strings/pt.txt"},
};

// All languages in one table keyed by resource number (offset + base number).
const StringTable& Resources() {
    static const StringTable table = [] {
        StringTable all;
        for (const LanguageFile& language : LanguageFiles) {
            QFile file(QString::fromLatin1(language.resource));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const StringTable texts = ParseStringTable(file.readAll());
            for (auto it = texts.begin(); it != texts.end(); ++it)
                all.insert(language.offset + it.key(), it.value());
        }
        return all;
    }();
    return table;
}

} // namespace

QString LoadString(int id) {
    return Resources().value(id);
}

QString Text(int baseNumber) {
    return LoadString(LanguageOffset + baseNumber);
}

QString TextAt(int offset, int baseNumber) {
    return LoadString(offset + baseNumber);
}
