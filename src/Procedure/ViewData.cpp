/*
 * Copies the object behind the pointer by trying each kind that can be cloned in turn; books,
 * terms data and other scaffolds stay shared.
 */
#include "Procedure/ViewData.h"

#include "calculations/VelkResult.h"
#include "model/FreeStandingTower.h"

namespace lorvane {

ViewData clone(const ViewData& data)
{
    if (const auto tied = dataAs<TiedFacadeScaffold>(data))
        return tied->clone();
    if (const auto tower = dataAs<FreeStandingTower>(data))
        return tower->clone();
    if (const auto result = dataAs<VelkResult>(data))
        return result->clone();
    return data;
}

} // namespace lorvane
