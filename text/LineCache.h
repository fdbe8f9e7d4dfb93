#pragma once
// The shaped lines of the captions drawn lately, so that a caption is shaped when it changes and
// not at every redraw. When the cache is full, the line used longest ago makes room.
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/Shaping.h"

namespace ui {

class LineCache {
public:
    explicit LineCache(std::size_t capacity) : capacity_(capacity) {}

    // The line of `caption` in `fonts` and `mode`, made by `shape` when it is not kept. The
    // reference holds until the next call.
    const ShapedLine& Find(const FontSet& fonts, std::string_view caption, TBiDiMode mode,
                           const std::function<ShapedLine()>& shape);
    void Clear();

private:
    struct Key {
        const FontSet* Fonts;
        TBiDiMode Mode;
        std::string Caption;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    using Entry = std::pair<Key, ShapedLine>;

    std::size_t capacity_;
    std::list<Entry> recent_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace ui
