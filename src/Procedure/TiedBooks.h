#pragma once

#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

// The books of the two tied types: a main page, then a page for each add-on and tower that has one.

namespace lorvane {

class Book;

namespace IndependentWorkflow {

std::shared_ptr<Book> GenerateBook(const IndependentScaffold& scaffold, const VelkDesignResult& design);

/// The design of a bridge or a tower that goes with the main design, with its own figures; or null.
DesignPtr FindDesignResultWithAddOn(const IndependentScaffold& scaffold, const VelkDesignResult& design,
                                    IndependentAddonType kind);

} // namespace IndependentWorkflow

namespace TieTowerWorkflow {

std::shared_ptr<Book> GenerateBook(const TiedTower& tower, const VelkDesignResult& design);

} // namespace TieTowerWorkflow

} // namespace lorvane
