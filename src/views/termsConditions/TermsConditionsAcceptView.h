#pragma once

#include "views/termsConditions/TermsConditionsView.h"

namespace lorvane {

/// The terms, to accept. Its data, if it has any, says where to go afterwards.
class TermsConditionsAcceptView : public TermsConditionsView
{
public:
    explicit TermsConditionsAcceptView(const ScreenContext& context);

private:
    void onClickAgreeButton();
};

} // namespace lorvane
