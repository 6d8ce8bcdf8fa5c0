#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace tav {

/// A binary heap whose top is an element that comes after no other; equal elements leave in no particular order.
template <class T, class ComesAfter>
class Heap {
 public:
  bool empty() const { return _elements.empty(); }
  const T& top() const { return _elements.front(); }

  void push(T element) {
    _elements.push_back(std::move(element));
    std::push_heap(_elements.begin(), _elements.end(), ComesAfter());
  }

  T pop() {
    std::pop_heap(_elements.begin(), _elements.end(), ComesAfter());
    T element = std::move(_elements.back());
    _elements.pop_back();
    return element;
  }

 private:
  std::vector<T> _elements;
};

}  // namespace tav
