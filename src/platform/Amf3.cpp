#include "platform/Amf3.h"

#include <QStringList>
#include <QtEndian>

namespace lorvane::Amf3 {

namespace {

enum class Marker : char {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    ByteArray = 0x0C,
};

// The low bits of the number that opens a text, a byte array or an object. Where an "inline" bit is clear, the bits
// above it are the index of something read earlier.
constexpr quint32 Inline = 0b0001;
constexpr quint32 InlineTraits = 0b0010;
constexpr quint32 Externalizable = 0b0100;
constexpr quint32 Dynamic = 0b1000;

constexpr int MaximumDepth = 16;
constexpr int MaximumParts = 1024;
/// More than a text input can hold. Millions of letters pack into a small file, and would take minutes to print.
constexpr quint32 MaximumTextBytes = 128 << 10;
/// What a length can say in the 28 bits beside its inline flag.
constexpr qsizetype MaximumCountedBytes = (1 << 28) - 1;

/// Thrown by a read when the bytes do not hold what it expects, and by a write that would give such bytes.
struct Damaged
{};

void require(bool condition)
{
    if (!condition)
        throw Damaged();
}

/// Keeps to the reader's limits as it goes, counting parts and levels as the reader does, so that it writes nothing
/// that would read back as damaged.
class Writer
{
public:
    QByteArray bytes;

    void value(const Value& value)
    {
        require(_depth <= MaximumDepth);
        countPart();
        std::visit(*this, value);
    }

    void operator()(Null) { marker(Marker::Null); }
    void operator()(bool flag) { marker(flag ? Marker::True : Marker::False); }

    void operator()(double number)
    {
        marker(Marker::Double);
        bytes.resize(bytes.size() + qsizetype(sizeof number));
        qToBigEndian(number, bytes.end() - sizeof number);
    }

    void operator()(const QString& content)
    {
        marker(Marker::String);
        text(content);
    }

    void operator()(const QByteArray& content)
    {
        marker(Marker::ByteArray);
        counted(content);
    }

    void operator()(const std::shared_ptr<const Object>& object)
    {
        marker(Marker::Object);
        u29(quint32(object->members.size()) << 4 | InlineTraits | Inline);
        text(object->className);
        for (const Member& member : object->members)
            text(member.name);
        ++_depth;
        for (const Member& member : object->members)
            value(member.value);
        --_depth;
    }

private:
    void marker(Marker kind) { bytes += char(kind); }
    void countPart() { require(++_parts <= MaximumParts); }

    void text(const QString& content)
    {
        countPart();
        const QByteArray encoded = content.toUtf8();
        require(encoded.size() <= MaximumTextBytes);
        counted(encoded);
    }

    /// Up to three bytes of seven bits, whose top bit says that more follow; a fourth byte has all eight.
    void u29(quint32 number)
    {
        const int lastBits = number < 1U << 21 ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (lastBits == 8 || number >> shift != 0)
                bytes += char(number >> shift | 0x80);
        }
        bytes += char(number & ((1U << lastBits) - 1));
    }

    void counted(const QByteArray& content)
    {
        require(content.size() <= MaximumCountedBytes);
        u29(quint32(content.size()) << 1 | Inline);
        bytes += content;
    }

    int _depth = 0;
    int _parts = 0;
};

/// Every read throws Damaged if the bytes do not hold what it expects.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : _rest(bytes) {}

    Value value(int depth)
    {
        require(depth <= MaximumDepth);
        countPart();
        switch (const auto marker = Marker(take(1).front())) {
        case Marker::Undefined:
        case Marker::Null: return Null();
        case Marker::False: return false;
        case Marker::True: return true;
        case Marker::Integer: return double(qint32(u29() << 3) >> 3);
        case Marker::Double: return number();
        case Marker::String: return text();
        case Marker::Date:
        case Marker::Array:
        case Marker::Object:
        case Marker::ByteArray: return referable(marker, depth);
        }
        throw Damaged();
    }

private:
    struct Traits
    {
        QString className;
        QStringList sealedNames;
        bool isDynamic = false;
    };

    template<typename T>
    static T earlier(const std::vector<T>& table, quint32 index)
    {
        require(index < table.size());
        return table[index];
    }

    void countPart() { require(++_parts <= MaximumParts); }

    QByteArrayView take(qsizetype count)
    {
        require(count <= _rest.size());
        const QByteArrayView taken = _rest.first(count);
        _rest = _rest.sliced(count);
        return taken;
    }

    quint32 u29()
    {
        quint32 number = 0;
        for (int i = 0; i < 3; ++i) {
            const auto byte = quint8(take(1).front());
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | quint8(take(1).front());
    }

    double number() { return qFromBigEndian<double>(take(sizeof(double)).data()); }

    QString text()
    {
        countPart();
        const quint32 header = u29();
        if (!(header & Inline))
            return earlier(_texts, header >> 1);
        if (header == Inline)
            return {}; // The empty text is never referred to, and takes no index.
        require(header >> 1 <= MaximumTextBytes);
        return _texts.emplace_back(QString::fromUtf8(take(header >> 1)));
    }

    Value referable(Marker marker, int depth)
    {
        const quint32 header = u29();
        if (!(header & Inline)) {
            Value referred = earlier(_referables, header >> 1);
            require(!std::holds_alternative<Null>(referred)); // Null while it is still being read.
            return referred;
        }

        // A container takes its index before its contents take theirs.
        const size_t index = _referables.size();
        _referables.emplace_back();
        Value read;
        switch (marker) {
        case Marker::Date: read = number(); break;
        case Marker::Array: read = array(header >> 1, depth); break;
        case Marker::Object: read = instance(traits(header), depth); break;
        default: read = take(header >> 1).toByteArray();
        }
        return _referables[index] = read;
    }

    Traits traits(quint32 header)
    {
        if (!(header & InlineTraits))
            return earlier(_traits, header >> 2);

        require(!(header & Externalizable));
        Traits read{.className = text(), .isDynamic = (header & Dynamic) != 0};
        for (quint32 i = 0; i < header >> 4; ++i)
            read.sealedNames << text();
        return _traits.emplace_back(std::move(read));
    }

    Value instance(const Traits& traits, int depth)
    {
        std::vector<Member> members;
        for (const QString& name : traits.sealedNames)
            members.push_back({name, value(depth + 1)});
        if (traits.isDynamic)
            readNamedMembers(members, depth);
        return object(traits.className, std::move(members));
    }

    Value array(quint32 length, int depth)
    {
        std::vector<Member> members;
        readNamedMembers(members, depth);
        for (quint32 i = 0; i < length; ++i)
            members.push_back({QString::number(i), value(depth + 1)});
        return object({}, std::move(members));
    }

    void readNamedMembers(std::vector<Member>& members, int depth)
    {
        for (QString name = text(); !name.isEmpty(); name = text())
            members.push_back({name, value(depth + 1)});
    }

    QByteArrayView _rest;
    int _parts = 0;
    std::vector<QString> _texts;
    std::vector<Value> _referables;
    std::vector<Traits> _traits;
};

} // namespace

Value object(QString className, std::vector<Member> members)
{
    return std::make_shared<const Object>(Object{std::move(className), std::move(members)});
}

std::shared_ptr<const Object> asObject(const Value& value, const QString& className)
{
    const auto* held = std::get_if<std::shared_ptr<const Object>>(&value);
    return held && (*held)->className == className ? *held : nullptr;
}

std::optional<QByteArray> encode(const Value& value)
{
    try {
        Writer writer;
        writer.value(value);
        return writer.bytes;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

std::optional<Value> decode(const QByteArray& bytes)
{
    try {
        return Reader(bytes).value(0);
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

} // namespace lorvane::Amf3
