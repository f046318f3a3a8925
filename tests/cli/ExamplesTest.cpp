#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The committed examples are what make_examples writes today: they can be
// remade, and a change of the models or the generator shows here.
TEST(Examples, AreWhatTheGeneratorWrites) {
    QTemporaryDir folder;
    QProcess generator;
    generator.start(QStringLiteral(MAKE_EXAMPLES_PATH), {folder.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    const QStringList made = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    QStringList expected = ExampleNames();
    expected.sort();
    EXPECT_EQ(made, expected);
    for (const QString& name : ExampleNames()) {
        SCOPED_TRACE(name.toStdString());
        QFile committed(ExamplePath(name));
        QFile remade(folder.filePath(name));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        ASSERT_TRUE(remade.open(QIODevice::ReadOnly));
        EXPECT_TRUE(committed.readAll() == remade.readAll())
            << "run build/cli/make_examples examples to remake it";
    }
}
