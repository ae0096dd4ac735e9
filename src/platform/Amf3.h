#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

/// As much of the Action Message Format, version 3, as plain records need.
namespace lorvane::Amf3 {

struct Object;
using Null = std::monostate;
/// Integers and dates read as numbers, and an array as an object without a class name.
using Value = std::variant<Null, bool, double, QString, QByteArray, std::shared_ptr<const Object>>;

struct Member
{
    QString name;
    Value value;
};

struct Object
{
    QString className;
    std::vector<Member> members;

    /// None if the member is missing, null or of another kind.
    template<typename T>
    std::optional<T> get(const QString& name) const
    {
        for (const Member& member : members) {
            if (member.name == name && std::holds_alternative<T>(member.value))
                return std::get<T>(member.value);
        }
        return std::nullopt;
    }
};

Value object(QString className, std::vector<Member> members);
/// Null unless the value is an object of this class.
std::shared_ptr<const Object> asObject(const Value& value, const QString& className);

template<typename T>
Value orNull(const std::optional<T>& value)
{
    return value ? Value(*value) : Value();
}

/// Objects are written as sealed, and nothing by reference. None if decode() would refuse the bytes: a value is only
/// written if it can be read back.
std::optional<QByteArray> encode(const Value& value);

/// The value at the start of the bytes. None if it is damaged, is of a kind that Value cannot hold, contains itself,
/// or has more levels, more parts or a longer text than any record could.
std::optional<Value> decode(const QByteArray& bytes);

} // namespace lorvane::Amf3
