#pragma once

#include <QWidget>

class QTabBar;

// A tab strip over one shared client area: the same child panels serve every
// tab, as the folder tabs need. Setting the index from code does not signal
// Change; only the user's pick does.
class TTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);

    void AddTab(const QString& text);
    int TabIndex() const;
    void SetTabIndex(int index);
    int TabCount() const;
    QTabBar* TabBar() const { return tabBar_; }

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* tabBar_;
    bool settingIndex_ = false;
};
