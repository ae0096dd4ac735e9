#pragma once

#include "model/Enum/Enumerations.h"
#include "views/sliders/SliderView.h"

#include <map>

namespace lorvane {

class Label;

/// Asks the platform's width. A title and a sentence between the picture and the slider name each position.
class BoardsView final : public SliderView
{
public:
    explicit BoardsView(const ScreenContext& context);

private:
    void nextView() override;
    void SetImageSize() override;
    ScaffoldBoards boards() const;
    void showBoards();
    int widestTextRow() const;

    std::map<ScaffoldBoards, Picture> _boardsImages;
    QBoxLayout* _texts;
    Label* _titleText;
    Label* _descriptionText;
    SliderGroup* _group;
};

} // namespace lorvane
