/*
 * Shows the wait, connect and port dialogs in each of five languages and checks that Clipped finds
 * no caption cut off, then checks the port dialog again with its advanced part expanded.
 */
#include "../support/TextFit.h"

#include "connect/Commport.h"
#include "connect/Connect.h"
#include "connect/ConnectionHost.h"
#include "connect/Wait.h"
#include "platform/Textes.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A host that ignores every call; the dialogs only need one to be built.
class NoHost : public TConnectionHost {
public:
    void SetConnected() override {}
    void SetDisconnected() override {}
    void CommunicationFailure() override {}
    int ShownAttenuation() const override { return 0; }
    void SetBusyPointer(bool) override {}
};

} // namespace

TEST(ConnectionDialogs, EveryCaptionFitsInEveryLanguage) {
    const Measure measure(96);
    NoHost host;
    for (int offset = 0; offset <= 4000; offset += 1000) {
        // The dialogs are built after LanguageOffset changes, so their captions come up in that
        // language.
        LanguageOffset = offset;
        TFrm_Wait wait;
        TFrm_Connect connectDialog(host, wait);
        TFrm_CommPort port;
        for (QDialog* dialog : {static_cast<QDialog*>(&wait), static_cast<QDialog*>(&connectDialog),
                                static_cast<QDialog*>(&port)}) {
            dialog->show();
            QCoreApplication::processEvents();
            EXPECT_EQ(Clipped(*dialog, measure).join('\n').toStdString(), "")
                << dialog->objectName().toStdString() << ", language " << offset;
        }
        port.Btn_Advanced->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(Clipped(port, measure).join('\n').toStdString(), "")
            << "expanded, language " << offset;
    }
    // Put back so later tests see the first language.
    LanguageOffset = 0;
}
