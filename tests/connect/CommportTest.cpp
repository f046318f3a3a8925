/*
 * Drives the port dialog the way a user would: set the global port with SetPort, show the dialog,
 * pick a combo item, type an address and press a button. Each test then checks the globals
 * PortType, PortAddress and PortStatusAddress and the Port and Port Address keys under GENERAL in
 * the ini file.
 */
#include "connect/Commport.h"
#include "../support/Unminimise.h"
#include "settings/Config.h"
#include "settings/IniFile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The default "?" makes a key that was never written show up as "?" rather than as an empty
// string.
QString StoredPort(const char* key) {
    return TIniFile(QString::fromLatin1(IniFileName))
        .ReadString(QStringLiteral("GENERAL"), QString::fromLatin1(key), QStringLiteral("?"));
}

} // namespace

TEST(CommPortDialog, OkStoresThePortAndItsAddress) {
    struct Case {
        int item;
        const char* typed;
        int type;
        int address;
        const char* port;
        const char* stored;
    };
    // Typed hex is kept and upper-cased, so "3bc" is stored as "3BC". Text that is not hex ("zz")
    // or empty text gives the item's own address: 0x278 for item 1 and 0x378 for item 0. Item 2
    // takes no address and stores "000".
    const Case cases[] = {
        {0, "3bc", 1, 0x3BC, "LPT1", "3BC"},
        {1, "zz", 2, 0x278, "LPT2", "278"},
        {0, "", 1, 0x378, "LPT1", "378"},
        {2, "", 3, 0, "USB", "000"},
    };
    for (const Case& c : cases) {
        // The port is reset before every case so that an earlier case's choice cannot carry into
        // the next.
        SetPort(3, 0);
        TFrm_CommPort dialog;
        dialog.show();
        dialog.Cmb_Port->setCurrentIndex(c.item);
        // The change handler is called directly after setCurrentIndex, which updates the address
        // field for the chosen item.
        dialog.Cmb_PortChange();
        dialog.Txt_PortAddress->setText(QString::fromLatin1(c.typed));
        dialog.Btn_Ok->click();
        EXPECT_EQ(PortType, c.type) << c.typed;
        EXPECT_EQ(PortAddress, c.address) << c.typed;
        // The status address is always the data address plus one, so 0x3BC gives 0x3BD.
        EXPECT_EQ(PortStatusAddress, c.address + 1) << c.typed;
        EXPECT_EQ(StoredPort("Port"), c.port);
        EXPECT_EQ(StoredPort("Port Address"), c.stored);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(CommPortDialog, ShowsTheCurrentPortCollapsedAndTogglesAdvanced) {
    SetPort(2, 0x3BC);
    TFrm_CommPort dialog;
    dialog.show();
    // Port type 2 is shown as combo item 1; in the cases above each type is the item number plus
    // one.
    EXPECT_EQ(dialog.Cmb_Port->currentIndex(), 1);
    EXPECT_TRUE(dialog.Txt_PortAddress->isEnabled());
    EXPECT_EQ(dialog.Txt_PortAddress->text(), "3BC");
    EXPECT_EQ(dialog.height(), TFrm_CommPort::CollapsedHeight);
    EXPECT_EQ(dialog.Btn_Advanced->text(), "Advanced >>");
    dialog.Btn_Advanced->click();
    EXPECT_EQ(dialog.height(), TFrm_CommPort::ExpandedHeight);
    EXPECT_EQ(dialog.Btn_Advanced->text(), "<< Advanced");

    dialog.Cmb_Port->setCurrentIndex(2);
    dialog.Cmb_PortChange();
    EXPECT_FALSE(dialog.Txt_PortAddress->isEnabled());
    EXPECT_TRUE(dialog.Txt_PortAddress->text().isEmpty());

    dialog.Btn_Cancel->click();
    // Cancel leaves the globals as SetPort set them, even though the combo was changed to item 2.
    EXPECT_EQ(PortType, 2);
    EXPECT_EQ(PortAddress, 0x3BC);
}

TEST(CommPortDialog, UnminimisingKeepsWhatTheUserChanged) {
    SetPort(3, 0);
    TFrm_CommPort dialog;
    dialog.show();
    dialog.Btn_Advanced->click();
    dialog.Cmb_Port->setCurrentIndex(1);
    dialog.Cmb_PortChange();
    dialog.Txt_PortAddress->setText("2bc");
    // After minimising and restoring, the edited combo item, the address text and the expanded
    // height must all survive.
    MinimiseAndRestore(dialog);
    EXPECT_EQ(dialog.Cmb_Port->currentIndex(), 1);
    EXPECT_EQ(dialog.Txt_PortAddress->text(), "2bc");
    EXPECT_EQ(dialog.height(), TFrm_CommPort::ExpandedHeight);
}
