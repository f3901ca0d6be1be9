// A deleter for std::unique_ptr that frees an object of a C library with that library's own
// function: std::unique_ptr<cairo_t, CDeleter<cairo_destroy>>.
#pragma once

template <auto Free>
struct CDeleter {
  template <typename T>
  void operator()(T* object) const {
    Free(object);
  }
};
