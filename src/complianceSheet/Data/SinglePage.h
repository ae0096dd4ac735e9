#pragma once

#include "complianceSheet/Data/Block.h"
#include "complianceSheet/Data/Signature.h"

namespace lorvane {

/// One page of a compliance sheet:
///
///     Title, TitleDescription, TitleAdditonalDescription
///     Images             | ResultBlocks
///     LocationLeftArray  | LocationRightArray
///     Criteria
///     SignatureData
struct SinglePage
{
    QString Title;
    QString TitleDescription;
    /// A warning, shown in italic and in the bullets' red.
    std::optional<QString> TitleAdditonalDescription;
    std::vector<Block> Images;
    std::vector<Block> ResultBlocks;
    std::vector<Block> LocationLeftArray;
    std::vector<Block> LocationRightArray;
    Block Criteria;
    Signature SignatureData;

    /// `list` is one of the page's four, as in `addBlock(&SinglePage::Images, block)`.
    void addBlock(std::vector<Block> SinglePage::*list, Block block) { (this->*list).push_back(std::move(block)); }
    void addResultBlock(Block block) { addBlock(&SinglePage::ResultBlocks, std::move(block)); }
    void addLocationLeftBlock(Block block) { addBlock(&SinglePage::LocationLeftArray, std::move(block)); }
    void addLocationRightBlock(Block block) { addBlock(&SinglePage::LocationRightArray, std::move(block)); }

    /// Gives the bulleted lines their end punctuation. Run it once, when the page is full.
    void updateSuffix();
};

} // namespace lorvane
