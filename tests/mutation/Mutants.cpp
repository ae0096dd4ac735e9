/*
 * Tests a reader by giving it randomly damaged copies of bytes it can read. Each round starts from
 * a fresh copy of the original and makes one to four edits in place. The generator has a fixed
 * seed, so a failing round can be repeated.
 */
#include "Mutants.h"

#include "support/Testing.h"

#include <QRandomGenerator>

namespace lorvane {

namespace {

constexpr quint32 Seed = 13;
constexpr int MostEdits = 4;
constexpr int LongestRun = 24;

void edit(QByteArray& bytes, const QByteArrayList& tokens, QRandomGenerator& random)
{
    // A limit of 0 is raised to 1, so empty bytes or an empty token list give index 0.
    const auto below = [&](qsizetype limit) { return random.bounded(std::max<qsizetype>(limit, 1)); };
    const qsizetype at = below(bytes.size());
    // The run stops at the end of the bytes, and is 0 when there are none.
    const qsizetype run = std::min(1 + below(LongestRun), bytes.size() - at);
    const QByteArray token = tokens.value(below(tokens.size()));
    const char byte = bytes.isEmpty() ? '\0' : bytes.at(at);

    switch (below(8)) {
    case 0: bytes.replace(at, 1, QByteArray(1, static_cast<char>(byte ^ (1 << below(8))))); break;
    case 1: bytes.replace(at, 1, QByteArray(1, static_cast<char>(below(256)))); break;
    case 2: bytes.replace(at, token.size(), token); break;
    case 3: bytes.insert(at, token); break;
    case 4: bytes.insert(at, bytes.mid(at, run).repeated(1 + below(100))); break;
    case 5: bytes.insert(below(bytes.size()), bytes.mid(at, run)); break;
    case 6: bytes.remove(at, run); break;
    default: bytes.truncate(at);
    }
}

} // namespace

void feedMutants(const Mutation& mutation, const std::function<bool(const QByteArray&)>& read)
{
    ASSERT_TRUE(read(mutation.original));

    QRandomGenerator random(Seed);
    int used = 0;
    for (int round = 0; round < mutation.rounds; ++round) {
        QByteArray mutant = mutation.original;
        for (int edits = 1 + random.bounded(MostEdits); edits > 0; --edits)
            edit(mutant, mutation.tokens, random);

        used += read(mutant) ? 1 : 0;
        // Stops at the first round in which the reader's own checks failed, while the mutant at
        // fault is still at hand to print.
        ASSERT_FALSE(testing::Test::HasFailure())
            << "in round " << round << ": " << mutant.left(2000).toPercentEncoding().toStdString();
    }
    EXPECT_GT(used, 0);
    EXPECT_LT(used, mutation.rounds);
}

} // namespace lorvane
