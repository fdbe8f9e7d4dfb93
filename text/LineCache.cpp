/*
 * Keeps shaped lines in a list ordered by last use, with a hash index of iterators into it. A hit
 * moves its entry to the front, and a miss drops the back entry once the list is full, so list and
 * index must change together.
 */
#include "text/LineCache.h"

namespace ui {

std::size_t LineCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.Caption);
    hash ^= std::hash<const void*>{}(key.Fonts) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash ^ static_cast<std::size_t>(key.Mode);
}

const ShapedLine& LineCache::Find(const FontSet& fonts, std::string_view caption, TBiDiMode mode,
                                  const std::function<ShapedLine()>& shape) {
    Key key{&fonts, mode, std::string(caption)};
    if (auto found = index_.find(key); found != index_.end()) {
        // Splicing relinks the node without copying the line, so the iterator held in the index
        // stays valid.
        recent_.splice(recent_.begin(), recent_, found->second);
        return found->second->second;
    }
    if (recent_.size() >= capacity_) {
        // The index goes first, as its key is read from the entry about to be popped.
        index_.erase(recent_.back().first);
        recent_.pop_back();
    }
    recent_.emplace_front(key, shape());
    index_.emplace(std::move(key), recent_.begin());
    return recent_.front().second;
}

void LineCache::Clear() {
    index_.clear();
    recent_.clear();
}

}  // namespace ui
