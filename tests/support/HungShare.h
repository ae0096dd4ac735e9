#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace lorvane {

/// A mounted share of one file that, like one whose server has gone, answers no read of the file beyond its first
/// `answered` bytes until it is let go. Its reads are answered each on a thread of its own, so that one held up holds
/// up no other. Mounting takes root and /dev/fuse.
class HungShare
{
public:
    explicit HungShare(const QByteArray& content, qsizetype answered = 0);
    ~HungShare();
    Q_DISABLE_COPY_MOVE(HungShare)

    bool isMounted() const;
    QString filePath() const;
    /// Whether a read of the file has come, answered or not.
    bool isBeingRead() const;
    /// The reads that wait now to be answered.
    int heldReads() const;
    /// Answers the reads, and those that follow.
    void letGo();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace lorvane
