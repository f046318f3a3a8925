#include "../support/PrivateHome.h"
#include "platform/FileDialogs.h"

#include <QFile>
#include <gtest/gtest.h>

// The first folder of the file dialogs: the documents folder the desktop's
// folder settings name (Documents in the home folder without them), and the
// home folder when that folder is not there.
TEST(DocumentsFolder, TheDesktopsDocumentsFolderElseTheHome) {
    const PrivateHome home;
    EXPECT_EQ(DocumentsFolder(), home.Documents());

    const QDir homeFolder(home.Path());
    ASSERT_TRUE(homeFolder.mkpath(QStringLiteral(".config")));
    QFile settings(homeFolder.filePath(QStringLiteral(".config/user-dirs.dirs")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    settings.close();
    EXPECT_EQ(DocumentsFolder(), home.Path()) << "named but not made";
    ASSERT_TRUE(homeFolder.mkdir(QStringLiteral("Papers")));
    EXPECT_EQ(DocumentsFolder(), homeFolder.filePath(QStringLiteral("Papers")));
}
