#pragma once

#include "components/ScrollPanel.h"

namespace lorvane {

/// The scrolling text of the warranty disclaimer and the licence.
class TermsConditionsControl : public ScrollPanel
{
public:
    explicit TermsConditionsControl(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace lorvane
