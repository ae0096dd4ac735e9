#pragma once

#include "platform/Amf3.h"

/// The files of the storage folder. Each holds one AMF3 value.
namespace lorvane::Store {

/// Null if the file is missing, damaged or absurdly large.
Amf3::Value read(const QString& fileName);
/// Fails, and leaves the old file whole, if the value is one that read() would refuse, or on any other failure.
bool write(const QString& fileName, const Amf3::Value& value);

/// The value, encoded and then compressed. None if unpack() would refuse it.
std::optional<QByteArray> pack(const Amf3::Value& value);
/// None unless `packed` is a byte array such as pack() makes.
std::optional<Amf3::Value> unpack(const Amf3::Value& packed);

} // namespace lorvane::Store
