/*
 * Turns PNG and JPEG bytes into plain RGBA pixels and back, with gdk-pixbuf as the codec. Decoding
 * picks the format from the leading bytes, lets a signal handler stop oversized pictures, and
 * reports failure as an empty optional. Encoding throws instead.
 */
#include "engine/render/bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/gobject_ptr.h"

namespace {

const char* FormatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return "png";
  if (bytes.starts_with("\xff\xd8\xff")) return "jpeg";
  return nullptr;
}

/// The loader gives up when it is asked for an empty picture.
void RefuseIfTooLarge(GdkPixbufLoader* loader, int width, int height, void* refused) {
  // A side of exactly kMaxSide passes: 4096 by 4096 is decoded, 4097 by 1 is not.
  if (width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide) return;
  gdk_pixbuf_loader_set_size(loader, 0, 0);
  *static_cast<bool*>(refused) = true;
}

std::string Encode(const Bitmap& bitmap, const char* format, const char* option, int value) {
  // The pixbuf borrows the bitmap's memory and gets no function to free it, so the bitmap has to
  // outlive it.
  const GObjectPtr<GdkPixbuf> picture(gdk_pixbuf_new_from_data(
      reinterpret_cast<const guchar*>(bitmap.pixels.data()), GDK_COLORSPACE_RGB, true, 8, bitmap.width,
      bitmap.height, bitmap.width * sizeof(Pixel), nullptr, nullptr));
  g_autofree char* bytes = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(picture.get(), &bytes, &size, format, nullptr, option,
                                 std::to_string(value).c_str(), nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture as ") + format);
  }
  // Copied by length, since encoded bytes may contain zeros.
  return {bytes, size};
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const char* format = FormatOf(bytes);
  if (!format) return std::nullopt;
  const GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(format, nullptr));
  if (!loader) return std::nullopt;

  bool refused = false;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(RefuseIfTooLarge), &refused);
  const bool written = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()),
                                               bytes.size(), nullptr);
  // Ends the input, which is when a file cut short may first show as damaged.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  const GdkPixbuf* decoded = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (refused || !written || !closed || !decoded) return std::nullopt;

  // The loader keeps ownership of the decoded picture; this new one has four bytes a pixel, as
  // Pixel needs, even if the file had no alpha.
  const GObjectPtr<GdkPixbuf> rgba(gdk_pixbuf_add_alpha(decoded, false, 0, 0, 0));
  Bitmap bitmap{.width = gdk_pixbuf_get_width(rgba.get()), .height = gdk_pixbuf_get_height(rgba.get())};
  bitmap.pixels.resize(bitmap.width * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    // The stride may be wider than the row's pixels, while Bitmap keeps its rows tight, so they
    // are copied one by one.
    const guchar* row = gdk_pixbuf_read_pixels(rgba.get()) + y * gdk_pixbuf_get_rowstride(rgba.get());
    std::memcpy(&bitmap.pixels[y * bitmap.width], row, bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  constexpr int kQuickCompression = 2;
  return Encode(*this, "png", "compression", kQuickCompression);
}

std::string Bitmap::EncodeJpeg(int quality) const { return Encode(*this, "jpeg", "quality", quality); }
