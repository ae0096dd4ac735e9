#pragma once

#include "platform/widgets/View.h"
#include "skins/ZelbarActionBarSkin.h"

class QBoxLayout;

namespace lorvane {

/// The bar above every screen: pictures that navigate, the title, and pictures that act.
class ActionBar : public QWidget
{
    Q_OBJECT

public:
    explicit ActionBar(QWidget* parent = nullptr);

    void setContent(const QString& title, const BarActions& navigation, const BarActions& actions);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fill(QBoxLayout* group, const BarActions& actions);

    ZelbarActionBarSkin _skin;
    QString _title;
    QBoxLayout* _navigationGroup;
    QBoxLayout* _actionGroup;
};

} // namespace lorvane
