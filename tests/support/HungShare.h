#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace lorvane {

/// A mounted share of one file that, like one whose server has gone, answers no read of the file until it is let go.
/// Mounting takes root and /dev/fuse.
class HungShare
{
public:
    explicit HungShare(const QByteArray& content);
    ~HungShare();
    Q_DISABLE_COPY_MOVE(HungShare)

    bool isMounted() const;
    QString filePath() const;
    /// Whether a read of the file has come, answered or not.
    bool isBeingRead() const;
    /// Answers the reads, and those that follow.
    void letGo();
    /// Takes the share out of the folders while its reads still wait, as a program that ends leaves it.
    void detach();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace lorvane
