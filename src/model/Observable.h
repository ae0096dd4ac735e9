#pragma once

#include <any>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

namespace lorvane {

class Observable;

struct PropertyChange
{
    const Observable* source;
    std::string_view name;
    std::any oldValue;
    std::any newValue;
};

/// A record whose Fields announce their changes. Listeners belong to one record and are never copied.
class Observable
{
public:
    using Listener = std::function<void(const PropertyChange&)>;
    enum class ListenerId {};

    Observable() = default;
    Observable(const Observable&) = delete;
    /// Lets a record take all the values of another, keeping its own listeners.
    Observable& operator=(const Observable& /*other*/) { return *this; } // NOLINT(*-self-assignment)
    virtual ~Observable() = default;

    ListenerId addEventListener(Listener listener);
    void removeEventListener(ListenerId id) { _listeners.erase(id); }
    bool hasEventListener() const { return !_listeners.empty(); }
    /// Changes do not travel to other records, so only a record's own listeners can be triggered.
    bool willTrigger() const { return hasEventListener(); }
    void dispatchEvent(const PropertyChange& change) const;

private:
    std::map<ListenerId, Listener> _listeners;
    int _listenersAdded = 0;
};

/// A public field of an Observable. It reads and writes like a T, and announces each write that changes it.
template<typename T>
class Field
{
public:
    Field(Observable* owner, const char* name, T initial = {}) : _owner(owner), _name(name), _value(std::move(initial))
    {}
    Field(const Field&) = delete;

    Field& operator=(T value)
    {
        if (value == _value)
            return *this;
        T old = std::exchange(_value, std::move(value));
        if (_owner->willTrigger())
            _owner->dispatchEvent({_owner, _name, std::move(old), _value});
        return *this;
    }

    Field& operator=(const Field& other) // NOLINT(*-self-assignment)
    {
        *this = other._value;
        return *this;
    }

    const T& get() const { return _value; }
    operator const T&() const { return _value; }

    template<typename Other>
    bool operator==(const Other& other) const
    {
        return _value == other;
    }

    /// Reaches the value's members or, where the value is a smart pointer, those of what it points at.
    auto* operator->() const
    {
        if constexpr (requires { typename T::element_type; })
            return _value.get();
        else
            return &_value;
    }

private:
    Observable* _owner;
    const char* _name;
    T _value;
};

} // namespace lorvane
