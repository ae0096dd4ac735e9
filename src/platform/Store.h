#pragma once

#include "platform/Amf3.h"

/// The files of the storage folder. Each holds one AMF3 value.
namespace lorvane::Store {

/// In characters: the most that a text field takes, or a store keeps of a setting. Far more than a name or an address
/// needs, and far less than a store can read back.
inline constexpr qsizetype MaximumTextLength = 1000;

/// Null if the file is missing, damaged or absurdly large.
Amf3::Value read(const QString& fileName);
/// Fails, and leaves the old file whole, if the value is one that read() would refuse, or on any other failure.
bool write(const QString& fileName, const Amf3::Value& value);

/// The value, encoded and then compressed. None if unpack() would refuse it.
std::optional<QByteArray> pack(const Amf3::Value& value);
/// None unless `packed` is a byte array such as pack() makes.
std::optional<Amf3::Value> unpack(const Amf3::Value& packed);

} // namespace lorvane::Store
