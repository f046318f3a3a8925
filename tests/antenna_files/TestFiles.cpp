/*
 * Shared helpers for the antenna file tests: raw byte reading and writing that report a gtest
 * failure instead of stopping, fixtures found under the folder named by ANTENNA_FIXTURES, a known
 * antenna built field by field with its exact comparison, and a recorder that answers message
 * boxes through a hook for as long as it lives.
 */
#include "TestFiles.h"

#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

QString FixturePath(const QString& name) {
    return QStringLiteral(ANTENNA_FIXTURES "/") + name;
}

QByteArray Fixture(const QString& name) {
    return ReadBytes(FixturePath(name));
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened adds a failure and yields the empty array from readAll, so the
    // test goes on.
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure too; if open fails, write is not attempted.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

TAntenna KnownAntenna() {
    TAntenna a = ResetFor(6);
    a.AntennaType = QStringLiteral("Horn \u20ac");
    a.Description = QStringLiteral("Line one\r\nLine two \u00e9");
    a.Author = QStringLiteral("A. \u00c9mile");
    for (int p : {1, 2, 5}) {
        TPlan& plan = a.Plans[p];
        plan.Empty = false;
        // Reserved fields get nonzero values in one plane each, so a reader that drops them or
        // mixes them up is caught.
        plan.Reserved = p == 5 ? 7 : 0;
        plan.DateTime = QStringLiteral("12/14/2026 10:0%1:00").arg(p);
        plan.Attenuation = p == 1 ? 10.0f : p == 2 ? 2.5f : 0.0f;
        for (int angle = 0; angle < AngleCount; ++angle)
            plan.Data[angle] = static_cast<float>(-((angle * p) % 120)) / 4.0f;
        plan.MSL = -0.25f * p;
        plan.Reserved1 = p == 1 ? 0x01020304u : 0;
        plan.Reserved2 = p == 2 ? 0xA0B0C0D0u : 0;
        plan.MSP = 90 + p;
        plan.HalfPower1 = 95.5f;
        plan.HalfPower2 = 84.5f;
    }
    return a;
}

void ExpectSameStoredFields(const TAntenna& actual, const TAntenna& expected) {
    EXPECT_EQ(actual.AntennaType, expected.AntennaType);
    EXPECT_EQ(actual.Description, expected.Description);
    EXPECT_EQ(actual.Author, expected.Author);
    EXPECT_EQ(actual.Comments, expected.Comments);
    // Planes are numbered from 1 to PlaneCount, and every one is compared, empty or not.
    for (int p = 1; p <= PlaneCount; ++p) {
        SCOPED_TRACE(p);
        const TPlan& x = actual.Plans[p];
        const TPlan& y = expected.Plans[p];
        EXPECT_EQ(x.Empty, y.Empty);
        EXPECT_EQ(x.Reserved, y.Reserved);
        EXPECT_EQ(x.DateTime, y.DateTime);
        EXPECT_EQ(x.Attenuation, y.Attenuation);
        EXPECT_TRUE(std::equal(std::begin(x.Data), std::end(x.Data), std::begin(y.Data)));
        EXPECT_EQ(x.MSL, y.MSL);
        EXPECT_EQ(x.Reserved1, y.Reserved1);
        EXPECT_EQ(x.Reserved2, y.Reserved2);
        EXPECT_EQ(x.MSP, y.MSP);
        EXPECT_EQ(x.HalfPower1, y.HalfPower1);
        EXPECT_EQ(x.HalfPower2, y.HalfPower2);
    }
}

TAntenna ResetFor(int slot) {
    TAntenna a;
    a.Reset(nullptr, QStringLiteral("Tempo.ant"), slot);
    return a;
}

MessageRecorder::MessageRecorder() {
    SetMessageBoxHook([this](const QString& text, const QString& caption, unsigned flags) {
        messages_.append({text, caption, flags});
        return int{IDOK};
    });
}

MessageRecorder::~MessageRecorder() {
    // The hook's lambda captures this, so it is cleared before the recorder goes away.
    SetMessageBoxHook({});
}

QStringList MessageRecorder::Texts() const {
    QStringList texts;
    for (const Message& m : messages_)
        texts << m.text;
    return texts;
}

QStringList TempFolder::Entries() const {
    // Hidden entries are listed too, so a hidden temporary file left behind still shows up.
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
