#pragma once

#include "Images/PictureName.h"
#include "Images/kit/Drawing.h"

namespace lorvane::tied {

template<typename Choice>
QString wordOf(Choice choice)
{
    if constexpr (std::is_enum_v<Choice>)
        return keyOf(choice);
    else
        return QString::number(choice);
}

/// A question picture that `build` draws from the choices, which also make up its name.
template<typename Build, typename... Choices>
Picture tile(const char* question, Build build, Choices... choices)
{
    QString name = QString("QuestionPictures/") + question;
    ((name += '_' + wordOf(choices)), ...);
    return kit::drawing(name, kit::TileFrame, [=](kit::Scene& scene) { build(scene, choices...); });
}

} // namespace lorvane::tied
