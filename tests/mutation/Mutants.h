#pragma once

#include <QByteArrayList>

#include <functional>

namespace lorvane {

struct Mutation
{
    QByteArray original;
    QByteArrayList tokens; ///< What the format gives a meaning to, which random bytes would seldom spell.
    int rounds = 3000;
};

/// Gives `read` damaged copies of the original, the same ones in every run, and stops at the first failure.
///
/// `read` says whether it could use the bytes. It must be able to use the original and some copies, but not all: a
/// reader that refused everything at its door would not have been tested.
void feedMutants(const Mutation& mutation, const std::function<bool(const QByteArray&)>& read);

} // namespace lorvane
