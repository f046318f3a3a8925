/*
 * Wraps a QTabBar laid across the top of the widget and turns its index changes into Change,
 * except while SetTabIndex moves the index, so only the user's picks signal.
 */
#include "TabControl.h"

#include <QSignalBlocker>
#include <QTabBar>

TTabControl::TTabControl(QWidget* parent) : QWidget(parent), tabBar_(new QTabBar(this)) {
    tabBar_->setObjectName(QStringLiteral("Tab_Ant_Bar"));
    tabBar_->setDrawBase(true);
    connect(tabBar_, &QTabBar::currentChanged, this, [this] {
        if (!settingIndex_)
            emit Change();
    });
}

void TTabControl::AddTab(const QString& text) {
    // Signals are blocked because adding the first tab makes it current, which would otherwise
    // emit Change.
    const QSignalBlocker blocker(tabBar_);
    tabBar_->addTab(text);
}

int TTabControl::TabIndex() const {
    return tabBar_->currentIndex();
}

void TTabControl::SetTabIndex(int index) {
    settingIndex_ = true;
    tabBar_->setCurrentIndex(index);
    settingIndex_ = false;
}

int TTabControl::TabCount() const {
    return tabBar_->count();
}

void TTabControl::resizeEvent(QResizeEvent*) {
    tabBar_->setGeometry(0, 0, width(), tabBar_->sizeHint().height());
}
