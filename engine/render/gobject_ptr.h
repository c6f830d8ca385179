#pragma once

#include <glib-object.h>

#include <memory>

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};

/// Owns one reference to an object of librsvg, Pango or GdkPixbuf.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;
