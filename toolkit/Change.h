#pragma once

namespace ui {

// Stores a new property value; false when it equals the old one, so that the caller redraws
// nothing and raises nothing.
template <class T>
bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace ui
