#pragma once

#include <QThreadPool>

namespace lorvane {

/// Runs what it is given on one thread of its own, one task after another in the order given, so that the last one
/// ends last and no two ever add up. Its end waits for the tasks still to come.
class SerialThread final : public QThreadPool
{
    Q_OBJECT

public:
    explicit SerialThread(QObject* parent = nullptr) : QThreadPool(parent) { setMaxThreadCount(1); }
};

} // namespace lorvane
