#include "../main/MainWindowFixture.h"
#include "main/Inf.h"
#include "settings/AntennaTypes.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>

namespace {

// Damaged catalogues in the program's folder: the Summary Info dialog opens
// on what they hold, and typing a type still works.
TEST_F(MainWindowFixture, SummaryInfoOpensOnADamagedCatalogue) {
    QByteArray garbage(64 * 1024, '\0');
    quint32 state = 5;
    for (char& byte : garbage) {
        state = state * 1103515245 + 12345;
        byte = static_cast<char>(state >> 24);
    }
    const struct {
        const char* what;
        QByteArray bytes;
        int listed;
    } cases[] = {
        // Once one lookup per entry and key: 2^31 reads of the file.
        {"a count of 2147483647",
         "[GENERAL]\r\nNumber of Antenna=2147483647\r\n[2147483647]\r\nType English=Dish\r\n"
         "Polarization=Linear\r\n",
         TAntennaTypes::MaxListedTypes},
        {"binary garbage", garbage, 0},
        {"truncated", "[GENERAL]\r\nNumber of Antenna=1\r\n[1]\r\nType Eng", 1},
    };
    for (const auto& c : cases) {
        QFile file(programFolder.filePath(QStringLiteral("Ant_Typ.Txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        Window().Slots[2]->AntennaType.clear();
        Window().Slots[2]->Description.clear();
        auto* inf = new TFrm_Inf(Window());
        inf->show();
        EXPECT_EQ(inf->Cmb_Type->count(), c.listed) << c.what;
        inf->Cmb_Type->setEditText(QStringLiteral("dish"));
        EXPECT_EQ(inf->Memo_Desc->toPlainText().isEmpty(),
                  c.listed != TAntennaTypes::MaxListedTypes)
            << c.what;
        inf->Btn_OkClick();
        EXPECT_EQ(Window().Slots[2]->AntennaType, "dish") << c.what;
        delete inf;
    }
}

} // namespace
