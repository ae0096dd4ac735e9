/*
 * Lays out a lead widget that takes the spare width, and optionally a button after it, on a plain
 * strip with a one-pixel line along its top.
 */
#include "components/Footer.h"

#include "skins/Theme.h"

#include <QBoxLayout>
#include <QPainter>

namespace lorvane {

Footer::Footer(QWidget* lead)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Theme::Margin, Theme::Margin / 2, Theme::Margin, Theme::Margin / 2);
    row->setSpacing(Theme::Gap);
    row->addWidget(lead, 1);
}

Footer::Footer(QWidget* lead, QWidget* button) : Footer(lead)
{
    QSizePolicy policy = button->sizePolicy();
    // Otherwise the lead would widen into the gap whenever the button hides.
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    layout()->addWidget(button);
}

void Footer::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::paper);
    painter.fillRect(0, 0, width(), 1, Theme::line);
}

} // namespace lorvane
