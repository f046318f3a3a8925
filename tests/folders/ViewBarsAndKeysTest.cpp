#include "GraphMouseFixture.h"

#include "connect/Connect.h"
#include "main/TabControl.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <string>

namespace {

// Counts the 3D drawings that start: each shows the Cancel button.
class ThreeDDrawings : public QObject {
public:
    explicit ThreeDDrawings(TFrm_Main& w) { w.Btn_Cancel->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
};

class ViewBarsTest : public GraphMouseFixture {
protected:
    // Folder 1 with both planes, in the given view; the window shown and active.
    TFrm_Main& ShowFolderIn(QAction* view) {
        TFrm_Main& w = Window();
        w.Frm_Connect->Btn_NoClick();
        Fill(2, 1, -5);
        Fill(2, 2, -10);
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        view->trigger();
        QCoreApplication::processEvents();
        return w;
    }

    // Changes the folder's levels behind the graph's back: a redraw from now
    // on shows in the picture.
    QImage MarkPicture() {
        Fill(2, 1, -20);
        return Window().GraphAnt1->Bitmap.copy();
    }

    static void Wheel(QScrollBar* bar, int steps) {
        const QPoint at(bar->width() / 2, bar->height() / 2);
        QWheelEvent event(QPointF(at), QPointF(bar->mapToGlobal(at)), QPoint(),
                          QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(bar, &event);
    }
};

// Whatever moves a bar in the 3D view, the view is drawn once when the
// change is finished: a click on an arrow when the button is let go, a key
// when it is let go, a wheel turn and the bar's own menu commands at once.
// A key let go that moved nothing draws nothing.
TEST_F(ViewBarsTest, ThreeDViewIsDrawnOnceForEachFinishedChange) {
    TFrm_Main& w = ShowFolderIn(Window().Mnu_G3D);
    ThreeDDrawings drawings(w);
    QScrollBar* bar = w.ScrH_Graph;
    const int start = bar->value();

    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(drawings.count, 0) << "the button is still held";
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), start + 1);
    EXPECT_EQ(drawings.count, 1);

    bar->setFocus();
    const int clicked = bar->value();
    QTest::keyPress(bar, Qt::Key_Left);
    QCoreApplication::processEvents();
    EXPECT_EQ(drawings.count, 1) << "the key is still held";
    QTest::keyRelease(bar, Qt::Key_Left);
    QCoreApplication::processEvents();
    EXPECT_NE(bar->value(), clicked);
    EXPECT_EQ(drawings.count, 2);

    for (Qt::Key modifier : {Qt::Key_Shift, Qt::Key_Control}) {
        QTest::keyPress(bar, modifier);
        QTest::keyRelease(bar, modifier);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(drawings.count, 2) << "a modifier moved nothing";

    const int keyed = bar->value();
    Wheel(bar, 1);
    QCoreApplication::processEvents();
    EXPECT_NE(bar->value(), keyed);
    EXPECT_EQ(drawings.count, 3);

    // The bar's context menu: Top, then Scroll here.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w.GraphAnt1->Azimuth, 0.0f);
    EXPECT_EQ(drawings.count, 4) << "the picture shows the new angle";
    const QImage before = MarkPicture();
    bar->setValue(90);
    QCoreApplication::processEvents();
    EXPECT_EQ(drawings.count, 5);
    EXPECT_NE(w.GraphAnt1->Bitmap, before);
}

// The E/H view turns with each step of the wheel, drawn once a step.
TEST_F(ViewBarsTest, EHViewIsDrawnOnceForEachWheelStep) {
    TFrm_Main& w = ShowFolderIn(Window().Mnu_GEH);
    const QImage before = w.GraphAnt1->Bitmap.copy();
    QScrollBar* bar = w.ScrV_Graph;
    const int start = bar->value();
    Wheel(bar, 1);
    EXPECT_NE(bar->value(), start);
    EXPECT_NE(w.GraphAnt1->Bitmap, before) << "drawn at once";
    const QImage drawn = MarkPicture();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.GraphAnt1->Bitmap, drawn) << "drawn a second time";
}

// A hidden menu bar comes back with Escape wherever the focus is: after a
// click on a 3D view's scroll bar has drawn the view (the bars are disabled
// meanwhile), twice; on each control that takes the focus; and on the empty
// menu bar itself, which Alt puts in its keyboard mode and which keeps the
// Escape that ends that mode.
TEST_F(ViewBarsTest, EscapeBringsTheMenuBarBackWhateverHasTheFocus) {
    TFrm_Main& w = ShowFolderIn(Window().Mnu_G3D);
    const auto hideAndPressEscape = [&](const std::function<void()>& before,
                                        const std::string& where) {
        w.Mnu_MenuBar->trigger();
        ASSERT_FALSE(w.Mnu_File->menuAction()->isVisible()) << where;
        before();
        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
        EXPECT_TRUE(w.Mnu_File->menuAction()->isVisible()) << where;
        EXPECT_TRUE(w.Mnu_MenuBar->isChecked()) << where;
    };
    QScrollBar* bar = w.ScrV_Graph;
    for (int round = 1; round <= 2; ++round)
        hideAndPressEscape(
            [&] {
                const QPoint arrow = bar->mapTo(&w, QPoint(bar->width() / 2, bar->height() - 4));
                QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, arrow);
                QCoreApplication::processEvents();
            },
            "after a scroll bar click, round " + std::to_string(round));
    hideAndPressEscape([&] { QTest::keyClick(w.windowHandle(), Qt::Key_Alt); }, "after Alt");
    for (QWidget* focus : w.findChildren<QWidget*>()) {
        if (focus->focusPolicy() != Qt::NoFocus && focus->isVisible() && focus->isEnabled())
            hideAndPressEscape([focus] { focus->setFocus(); },
                               "focus on " + focus->objectName().toStdString());
    }
}

// A right click on the menu bar opens no pop-up menu.
TEST_F(ViewBarsTest, MenuBarHasNoPopUpMenu) {
    TFrm_Main& w = ShowFolderIn(Window().Mnu_G2D);
    QWidget* popUp = nullptr;
    QTimer::singleShot(0, &w, [&] {
        popUp = QApplication::activePopupWidget();
        if (popUp)
            popUp->close();
    });
    QMenuBar* bar = w.menuBar();
    const QPoint at(bar->width() - 10, bar->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &event);
    QCoreApplication::processEvents();
    EXPECT_EQ(popUp, nullptr);
    EXPECT_TRUE(w.Pan_ToolBar->isVisible());
    EXPECT_TRUE(w.Mnu_ToolBar->isChecked());
}

} // namespace
