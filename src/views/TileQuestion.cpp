/*
 * Turns a TileQuestion into a screen: the title and tiles go to TileView, and the answer is kept
 * for the tap.
 */
#include "views/TileQuestion.h"

#include "views/BarPictures.h"

namespace lorvane {

TileQuestionView::TileQuestionView(const ScreenContext& context, TileQuestion question)
    : TileView(context, std::move(question.title), std::move(question.listOptions)),
      _nextView(std::move(question.nextView))
{
    // The moves above leave this flag untouched, so it can still be read.
    if (question.backLeadsHome)
        navigationContent = BarActions{BarPictures::back([this] { navigator().popToFirstView(); })};
}

} // namespace lorvane
