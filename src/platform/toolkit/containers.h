// The container library's vector-based containers. They hold values (pointers, as the
// module uses them) in a block of slots that grows by a fixed step, and own only the slots:
// removing or destroying an item never deletes what a pointer points to.
//
//   TArrayAsVector<ZBookmark*> list(10, 0, 4);  // 11 slots, then 15, 19, ...
//   list.Add(record);
//   ZBookmark* first = list[0];
#pragma once

#include <algorithm>
#include <memory>

#include "exceptions.h"

namespace toolkit {

// The slots and the item count that the array and the bag share. Items fill slots 0 to
// count - 1; the slots past them hold value-initialised items.
template <class T>
class TVectorImp {
 public:
  // upper - lower + 1 slots (none when upper is below lower); `delta` slots are added
  // whenever an item finds every slot used (0: the container never grows).
  TVectorImp(int upper, int lower, int delta)
      : Lim(std::max(upper - lower + 1, 0)),
        Delta(std::max(delta, 0)),
        Data(Lim > 0 ? std::make_unique<T[]>(Lim) : nullptr) {}
  TVectorImp(const TVectorImp&) = delete;
  TVectorImp& operator=(const TVectorImp&) = delete;

  unsigned GetItemsInContainer() const { return Count; }
  bool IsEmpty() const { return Count == 0; }
  unsigned ArraySize() const { return Lim; }
  void Flush() {
    std::fill(Data.get(), Data.get() + Count, T());
    Count = 0;
  }

  void ForEach(void (*f)(T& item, void* args), void* args) {
    for (unsigned i = 0; i < Count; ++i) f(Data[i], args);
  }

  T* begin() { return Data.get(); }
  T* end() { return Data.get() + Count; }
  const T* begin() const { return Data.get(); }
  const T* end() const { return Data.get() + Count; }

 protected:
  // Makes room for one more item; false when every slot is used and the step is 0.
  bool Reserve() {
    if (Count < Lim) return true;
    if (Delta == 0) return false;
    auto grown = std::make_unique<T[]>(Lim + Delta);
    std::copy(Data.get(), Data.get() + Count, grown.get());
    Data = std::move(grown);
    Lim += Delta;
    return true;
  }
  void InsertAt(unsigned at, const T& t) {
    std::copy_backward(Data.get() + at, Data.get() + Count, Data.get() + Count + 1);
    Data[at] = t;
    ++Count;
  }
  void RemoveAt(unsigned at) {
    std::copy(Data.get() + at + 1, Data.get() + Count, Data.get() + at);
    Data[--Count] = T();
  }
  int IndexOf(const T& t) const {
    const T* found = std::find(begin(), end(), t);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  unsigned Lim;
  unsigned Delta;
  unsigned Count = 0;
  std::unique_ptr<T[]> Data;
};

}  // namespace toolkit

// An array: items in the order they were added, read and written by index from the lower
// bound on.
template <class T>
class TArrayAsVector : public toolkit::TVectorImp<T> {
  using Imp = toolkit::TVectorImp<T>;

 public:
  explicit TArrayAsVector(int upper, int lower = 0, int delta = 0)
      : Imp(upper, lower, delta), Lower(lower) {}

  int LowerBound() const { return Lower; }
  int UpperBound() const { return Lower + static_cast<int>(this->Lim) - 1; }

  // Appends; false when the array is full and cannot grow.
  bool Add(const T& t) {
    if (!this->Reserve()) return false;
    this->InsertAt(this->Count, t);
    return true;
  }
  // Inserts before the item at `index` (at the end when index is one past the last item).
  bool AddAt(const T& t, int index) {
    const int at = index - Lower;
    PRECONDITIONX(at >= 0 && at <= static_cast<int>(this->Count),
                  "loc >= lowerbound && loc <= count");
    if (!this->Reserve()) return false;
    this->InsertAt(static_cast<unsigned>(at), t);
    return true;
  }
  // Removes the first item equal to t, or the item at an index; later items move down.
  bool Detach(const T& t) { return DetachSlot(this->IndexOf(t)); }
  bool Detach(int index) { return DetachSlot(index - Lower); }
  // The array owns no item: destroying one is removing it.
  bool Destroy(const T& t) { return Detach(t); }
  bool Destroy(int index) { return Detach(index); }

  // The index of the first item equal to t, or -1.
  int Find(const T& t) const {
    const int at = this->IndexOf(t);
    return at < 0 ? -1 : at + Lower;
  }
  bool HasMember(const T& t) const { return this->IndexOf(t) >= 0; }

  // Any slot may be read, also past the last item; an index outside the slots fails.
  T& operator[](int index) { return this->Data[Slot(index)]; }
  const T& operator[](int index) const { return this->Data[Slot(index)]; }

 private:
  unsigned Slot(int index) const {
    const int at = index - Lower;
    // An array without slots has nothing to read either.
    PRECONDITIONX(at >= 0 && static_cast<unsigned>(at) < this->Lim && this->Data != nullptr,
                  "Lim == 0 || Data != 0 && index < Lim");
    return static_cast<unsigned>(at);
  }
  bool DetachSlot(int at) {
    if (at < 0 || at >= static_cast<int>(this->Count)) return false;
    this->RemoveAt(static_cast<unsigned>(at));
    return true;
  }

  int Lower;
};

// A bag: an unordered collection that may hold an item more than once.
template <class T>
class TBagAsVector : public toolkit::TVectorImp<T> {
  using Imp = toolkit::TVectorImp<T>;

 public:
  explicit TBagAsVector(int upper, int lower = 0, int delta = 0) : Imp(upper, lower, delta) {}

  bool Add(const T& t) {
    if (!this->Reserve()) return false;
    this->InsertAt(this->Count, t);
    return true;
  }
  // Removes one item equal to t.
  bool Detach(const T& t) {
    const int at = this->IndexOf(t);
    if (at < 0) return false;
    this->RemoveAt(static_cast<unsigned>(at));
    return true;
  }
  bool Destroy(const T& t) { return Detach(t); }
  bool HasMember(const T& t) const { return this->IndexOf(t) >= 0; }
  // The first item equal to t, or null.
  const T* Find(const T& t) const {
    const int at = this->IndexOf(t);
    return at < 0 ? nullptr : &this->Data[at];
  }
};
