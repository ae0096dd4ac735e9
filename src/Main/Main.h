#pragma once

#include "platform/widgets/View.h"

namespace lorvane {

class ActionBar;
class ViewNavigator;

/// The application's window: one stack of screens under one action bar. It opens on the welcome screen, and needs a
/// current Platform.
class Main : public QWidget
{
    Q_OBJECT

public:
    Main();

    ViewNavigator& navigator() const { return *_navigator; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followView(const View* view);

    ActionBar* _actionBar;
    ViewNavigator* _navigator;
    BarActions _navigationContent;
};

} // namespace lorvane
