#pragma once

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// Opens a modal dialog from a menu item; act runs while it is open, and the
// dialog is closed afterwards if act left it open.
template <class Dialog> void WithDialog(QAction* item, const std::function<void(Dialog&)>& act) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ran = true;
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    item->trigger();
    EXPECT_TRUE(ran);
}
