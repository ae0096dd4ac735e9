#pragma once

#include "skins/ContainerSkins.h"

#include <QWidget>

namespace lorvane {

/// A skin's background behind a group of controls. Give it a layout.
class Container : public QWidget
{
    Q_OBJECT

public:
    explicit Container(const ContainerSkin& skin, QWidget* parent = nullptr) : QWidget(parent), _skin(skin) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ContainerSkin _skin;
};

} // namespace lorvane
