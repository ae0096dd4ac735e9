#pragma once

#include "Procedure/Pickers.h"
#include "Procedure/ViewData.h"
#include "components/OptionItem.h"
#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

/// The option lists that depend on earlier answers.
namespace lorvane::TiedFacadeScaffoldWorkFlow {

/// Items hold a ScaffoldCladding. Empty unless the data is a tied scaffold.
OptionList GetCladdingView(const ViewData& data);
/// Items hold a ScaffoldAddOnType, highlighted if chosen. Bridges and the cantilevered platform exclude each other.
OptionList GetUpdatedScaffoldAddOnOptions(const MainScaffoldAddOns& chosen, ScaffoldType type);
/// Items hold a DesignPtr of the result set. Empty unless the data is a result set.
OptionList GetDesignResultOptions(const ViewData& data);
/// Items hold a tie duty in kN: the chosen design's own, then each lower class down to standard duty.
OptionList GetTieFrequency(const ViewData& data);
QString GetTieFrequencyTitle(double tieDuty);
/// Gives the design ties of this duty in kN, and more of them in proportion.
void UpdateTieDutyAndFrequency(double tieDuty, VelkDesignResult* design);

} // namespace lorvane::TiedFacadeScaffoldWorkFlow
