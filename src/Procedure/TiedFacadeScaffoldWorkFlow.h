#pragma once

#include "Procedure/Navigator.h"
#include "model/VelkDesignResult.h"

/// The dispatcher. No screen knows which screen follows it: it writes its answer into its data and asks here, and the
/// workflow of the scaffold's type answers. The option lists and pictures are in Options.h.
namespace lorvane::TiedFacadeScaffoldWorkFlow {

/// `UnderConstructionView` where no rule covers the pair.
ViewType NextView(ViewType current, const ViewData& data);
/// What `next` is to be given: the data itself, or the result set or book made from it.
ViewData GetData(ViewType next, const ViewData& data);

// The ways of moving on.

/// The next screen gets the same object, or what GetData makes of it.
void pushView(Navigator& navigator, ViewType current, const ViewData& data);
/// The next screen gets a copy of what GetData gives, so that going back finds the earlier answers.
void pushViewWithCopy(Navigator& navigator, ViewType current, const ViewData& data);

/// On the surroundings screen, gives a tied scaffold a new wind record: online if the network is available.
void SetData(ViewType current, const ViewData& data, WindSiteSurroundings surroundings);

/// Null unless the record is a tied independent scaffold or a tied tower.
std::shared_ptr<Book> GenerateBook(const Scaffold& record, const VelkDesignResult& design);

/// Whether the wind-map service answered when it was last asked.
inline bool NetworkAvailable = false;
/// Asks the wind-map service anew. The answer reaches NetworkAvailable later.
void CheckNetworkStatus();

} // namespace lorvane::TiedFacadeScaffoldWorkFlow
