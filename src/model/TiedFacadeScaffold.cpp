/*
 * Copies tied scaffold records and switches them to offline wind data. Assigning a field that
 * holds pointers copies only the pointers, so the maps are cloned in a second step, while the wind
 * record is left shared.
 */
#include "model/TiedFacadeScaffold.h"

#include "Utilities/DictionaryExtension.h"

namespace lorvane {

namespace {

template<typename Kind>
std::shared_ptr<Kind> copyOf(const Kind& source)
{
    auto copy = std::make_shared<Kind>();
    source.copyTo(*copy);
    return copy;
}

} // namespace

void TiedFacadeScaffold::copyTo(Scaffold& target) const
{
    if (auto* tied = dynamic_cast<TiedFacadeScaffold*>(&target)) {
        *tied = *this;
        // Without this, both records would hold, and edit, the same add-on objects.
        tied->mainScaffoldAddOns = DictionaryExtension::Clone(mainScaffoldAddOns.get());
    }
}

std::shared_ptr<TiedFacadeScaffold> TiedFacadeScaffold::clone() const
{
    return copyOf(*this);
}

std::shared_ptr<OffLineWindMap> TiedFacadeScaffold::switchToOfflineWindMap()
{
    auto offline = std::make_shared<OffLineWindMap>();
    if (windFactor.get())
        offline->siteWindShielding = windFactor->siteWindShielding;
    windFactor = offline;
    return offline;
}

std::shared_ptr<TiedFacadeScaffold> IndependentScaffold::clone() const
{
    auto copy = copyOf(*this);
    // copyTo() assigns only the fields of the tied base class, so the towers have to be copied
    // here.
    copy->attachedTowerScaffolds = DictionaryExtension::Clone(attachedTowerScaffolds.get());
    return copy;
}

std::shared_ptr<TiedFacadeScaffold> TiedTower::clone() const
{
    return copyOf(*this);
}

} // namespace lorvane
