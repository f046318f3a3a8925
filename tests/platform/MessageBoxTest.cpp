/*
 * Tests the MessageBox routine in both of its modes. With a hook installed, the text, caption and
 * flags go to the hook, and its answer comes back with no box shown. Without a hook, a real
 * QMessageBox is shown. Before each call, the second test schedules a zero-delay timer. Once the
 * modal box runs its event loop, the timer's lambda finds the box as the active modal widget,
 * records its text, caption and icon, and clicks the button under test.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(MessageBoxRoutine, HookAnswersAndSeesTextCaptionAndFlags) {
    QString seenText, seenCaption;
    unsigned seenFlags = 0;
    SetMessageBoxHook([&](const QString& text, const QString& caption, unsigned flags) {
        seenText = text;
        seenCaption = caption;
        seenFlags = flags;
        return int(IDNO);
    });
    EXPECT_EQ(MessageBox("question", "Warning", MB_YESNOCANCEL | MB_ICONWARNING), IDNO);
    EXPECT_EQ(seenText, "question");
    EXPECT_EQ(seenCaption, "Warning");
    EXPECT_EQ(seenFlags, unsigned(MB_YESNOCANCEL | MB_ICONWARNING));
    // An empty hook removes the handler, so the following test gets a real box.
    SetMessageBoxHook({});
}

// Without a hook a real box is shown: it carries the whole text, however
// long, and maps the platform buttons back to the program's results.
TEST(MessageBoxRoutine, RealBoxShowsWholeTextAndReturnsThePressedButton) {
    // At 250 and 120 characters with a carriage return between them, the text checks that a long
    // message reaches the box unshortened.
    const QString longText = QString(250, QChar('p')) + "\r" + QString(120, QChar('m'));
    struct Case {
        unsigned flags;
        QMessageBox::StandardButton press;
        int expected;
    };
    // Each case pairs a flag set with the button pressed and the result expected back; for
    // example, Retry under MB_RETRYCANCEL returns IDRETRY.
    const Case cases[] = {
        {MB_YESNOCANCEL | MB_ICONWARNING, QMessageBox::Yes, IDYES},
        {MB_YESNOCANCEL | MB_ICONWARNING, QMessageBox::Cancel, IDCANCEL},
        {MB_RETRYCANCEL | MB_ICONWARNING, QMessageBox::Retry, IDRETRY},
        {MB_OK | MB_ICONWARNING, QMessageBox::Ok, IDOK},
    };
    for (const Case& c : cases) {
        QString shownText, shownCaption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownText = box->text();
            shownCaption = box->windowTitle();
            icon = box->icon();
            box->button(c.press)->click();
        });
        EXPECT_EQ(MessageBox(longText, "Warning", c.flags), c.expected);
        EXPECT_EQ(shownText, longText);
        EXPECT_EQ(shownCaption, "Warning");
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
}
