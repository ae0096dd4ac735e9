/*
 * Maps an add-on kind to a new object of the class whose `Key` equals it, returned as the base
 * type that the scaffold's map stores.
 */
#include "model/MainScaffoldAddOn.h"

namespace lorvane {

std::shared_ptr<MainScaffoldAddOn> MainScaffoldAddOn::create(ScaffoldAddOnType type)
{
    switch (type) {
    case AddOnPavementLift::Key: return std::make_shared<AddOnPavementLift>();
    case AddOnTwoBayBridge::Key: return std::make_shared<AddOnTwoBayBridge>();
    case AddOnThreeBayBridge::Key: return std::make_shared<AddOnThreeBayBridge>();
    case AddOnCantileverFan::Key: return std::make_shared<AddOnCantileverFan>();
    case AddOnHopupBracket::Key: return std::make_shared<AddOnHopupBracket>();
    case AddOnCantileverPlatform::Key: return std::make_shared<AddOnCantileverPlatform>();
    // There is no `default`, so compilers that check switches over enumerations can report an
    // unhandled kind.
    case ScaffoldAddOnType::None: break;
    }
    return nullptr;
}

} // namespace lorvane
