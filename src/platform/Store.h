#pragma once

#include "platform/Amf3.h"
#include "platform/Files.h"

#include <functional>

/// The files of the storage folder. Each holds one AMF3 value.
namespace lorvane::Store {

/// The file of that name in the current platform's storage folder. Within a task given to writeInTurn(), in the folder
/// that was current when the task was given: a queued write needs nothing of a platform that may have ended since.
QString pathOf(const QString& fileName);

/// Null if the file is missing, damaged or absurdly large. Waits for this instance's writes, and never for another's.
Amf3::Value read(const QString& fileName);
/// Fails, and leaves the old file whole, if the value is one that read() would refuse, or on any other failure.
bool write(const QString& fileName, const Amf3::Value& value);

/// Runs the task away from the caller's thread, after every task given before it. Packing a photograph, and then the
/// whole store with it, takes a good part of a second, and neither the screen that stores it nor its end need wait.
/// A task must not call read() or waitForWrites(), which would wait for it: changeInTurn() gives one what the tasks
/// before it left.
void writeInTurn(std::function<void()> task);
/// As a task in turn: gives the change the file's value as it is by then, after the writes before it and any that
/// another instance made, and writes what the change gives back, if anything. So a change keeps what it leaves alone,
/// and no change of any instance undoes another's (see Files::change()). If it cannot be kept, the user is told what:
/// "The signature", say.
void changeInTurn(const QString& fileName, std::function<std::optional<Amf3::Value>(Amf3::Value)> change,
                  const QString& whatIsKept);
/// Within a task in turn: Files::change() of the file.
Files::WriteResult changeBytes(const QString& fileName, qint64 maximumSize, const Files::Change& change);
/// Tells the user, on the screen's thread, that what they gave was not kept, and why.
void reportNotKept(const QString& whatIsKept, const QString& fileName, const QString& reason);
/// Until every task given so far has ended. Each read waits so, and finds what the latest write left.
void waitForWrites();

/// The value, encoded and then compressed. None if unpack() would refuse it.
std::optional<QByteArray> pack(const Amf3::Value& value);
/// None unless `packed` is a byte array such as pack() makes.
std::optional<Amf3::Value> unpack(const Amf3::Value& packed);

} // namespace lorvane::Store
