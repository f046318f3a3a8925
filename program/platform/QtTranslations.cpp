#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <array>

namespace {

// Qt's catalogue of each language, in the order of the offsets 0, 1000, ...,
// 4000. The program's Portuguese is Brazil's, as is Qt's only Portuguese one.
constexpr std::array<const char*, 5> QtCatalogues = {nullptr, "qtbase_fr", "qtbase_es", "qtbase_it",
                                                     "qtbase_pt_BR"};

// The catalogue installed, owned by the application so that it goes with it,
// and the offset it serves.
struct InstalledCatalogue {
    QPointer<QTranslator> translator;
    int offset = 0;
};

InstalledCatalogue& Installed() {
    static InstalledCatalogue installed;
    return installed;
}

} // namespace

void UseQtTranslations(int offset) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    const std::size_t language = offset % 1000 == 0 ? std::size_t(offset / 1000) : 0;
    const char* catalogue = language < QtCatalogues.size() ? QtCatalogues[language] : nullptr;
    InstalledCatalogue& installed = Installed();
    const int wanted = catalogue ? offset : 0;
    const int current = installed.translator ? installed.offset : 0;
    if (current == wanted)
        return;
    delete installed.translator;
    if (!catalogue)
        return;
    auto* translator = new QTranslator(application);
    if (!translator->load(QString::fromLatin1(catalogue),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = {translator, wanted};
}
