#pragma once
// A table that later libraries fill at start (renderers, settings windows)
// and the engine looks up; the engine depends on none of them.
#include <QHash>

template <class Key, class Value>
class Registry {
public:
    void add(const Key& key, Value value) { table_.insert(key, std::move(value)); }
    void remove(const Key& key) { table_.remove(key); }
    // The registered value; null when none is.
    const Value* find(const Key& key) const {
        const auto it = table_.constFind(key);
        return it == table_.constEnd() ? nullptr : &*it;
    }

private:
    QHash<Key, Value> table_;
};
